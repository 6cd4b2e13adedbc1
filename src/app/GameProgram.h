#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/CommandLine.h"

namespace corvalla::app {

// One run of the game: the checks that it can save (a write tried in its folders, the data
// directory's instance lock, the screenshot's folder), the window (or, headless, an off-screen
// frame, said in one line, then a status line now and then), the engine, the composed game, the
// frame loop until quit, the screenshot asked for, the shutdown, and a line telling where the game
// was saved.
class GameProgram {
public:
    // The process's exit status: 0 after a normal quit; 1 when the game cannot start (its shipped
    // data cannot be read, a folder it writes cannot be written, another game runs from its data
    // directory, the screenshot's folder is missing or cannot be written) or when the quit could
    // not save the game or write the screenshot. Messages for the player go to messages, one line
    // each; errors to the engine log.
    static int Run(const CommandLineOptions& options, const std::filesystem::path& shippedDataDirectory,
                   std::ostream& messages);
};

}  // namespace corvalla::app
