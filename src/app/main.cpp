// Corvalla: the game's entry point. See app for how the game is put together.

#include <filesystem>
#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "app/GameProgram.h"

// Answers help and version requests itself and passes a run request to GameProgram, whose result
// becomes the exit code.
int main(int argc, char** argv) {
    using corvalla::app::CommandLine;
    using corvalla::app::CommandLineOptions;
    using corvalla::app::GameProgram;

    // argc may be 0 and argv[0] null, so a fixed name stands in for messages.
    const std::string program =
        argc > 0 && argv[0] ? std::filesystem::path(argv[0]).filename().string() : std::string("corvalla");
    const auto parsed = CommandLine::Parse(argc, argv);
    // Bad arguments give the error and usage on stderr and exit code 2, whereas requested help
    // goes to stdout with 0.
    if (!parsed.options) {
        std::cerr << program << ": " << parsed.error << "\n\n" << CommandLine::Usage(program);
        return 2;
    }
    switch (parsed.options->action) {
        case CommandLineOptions::Action::Help:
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
