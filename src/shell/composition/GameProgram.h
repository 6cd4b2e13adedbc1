#pragma once

#include <filesystem>
#include <iosfwd>

#include "shell/composition/CommandLine.h"

namespace corvalla::shell::composition {

// One run of the game: the engine, the composed game, the frame loop until quit, the shutdown.
// Until the window backend comes, the game runs headless, and says so unless asked to.
class GameProgram {
public:
    // The process's exit status: 0 after a normal quit, 1 when the game cannot start (its shipped
    // data cannot be read). Messages for the player go to messages, errors to the engine log.
    static int Run(const CommandLineOptions& options, const std::filesystem::path& shippedDataDirectory,
                   std::ostream& messages);
};

}  // namespace corvalla::shell::composition
