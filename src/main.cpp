// Corvalla: the game's entry point. See shell/composition for how the game is put together.

#include <filesystem>
#include <iostream>
#include <string>

#include "shell/composition/CommandLine.h"
#include "shell/composition/GameProgram.h"

// Returns 2 for a command line that cannot be parsed, 0 after help or version, and otherwise the
// result of GameProgram::Run.
int main(int argc, char** argv) {
    using corvalla::shell::composition::CommandLine;
    using corvalla::shell::composition::CommandLineOptions;
    using corvalla::shell::composition::GameProgram;

    // argv[0] may be absent or null, hence the fallback. Only the file name is kept:
    // "bin/corvalla" gives "corvalla".
    const std::string program =
        argc > 0 && argv[0] ? std::filesystem::path(argv[0]).filename().string() : std::string("corvalla");
    const auto parsed = CommandLine::Parse(argc, argv);
    if (!parsed.options) {
        std::cerr << program << ": " << parsed.error << "\n\n" << CommandLine::Usage(program);
        return 2;
    }
    switch (parsed.options->action) {
        case CommandLineOptions::Action::Help:
            // Requested help goes to standard output, while the usage after a parse error goes to
            // standard error.
            std::cout << CommandLine::Usage(program);
            return 0;
        case CommandLineOptions::Action::Version:
            std::cout << "Corvalla " << CORVALLA_VERSION << "\n";
            return 0;
        case CommandLineOptions::Action::Run:
            break;
    }
    return GameProgram::Run(*parsed.options, CORVALLA_DATA_DIR, std::cerr);
}
