#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/CommandLine.h"

namespace corvalla::app {

// One run of the game: the window (or, headless, an off-screen frame), the engine, the composed
// game, the frame loop until quit, the screenshot asked for, the shutdown.
class GameProgram {
public:
    // The process's exit status: 0 after a normal quit, 1 when the game cannot start (its shipped
    // data cannot be read). Messages for the player go to messages, errors to the engine log.
    static int Run(const CommandLineOptions& options, const std::filesystem::path& shippedDataDirectory,
                   std::ostream& messages);
};

}  // namespace corvalla::app
