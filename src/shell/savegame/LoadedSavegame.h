#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/savegame/Savegame.h"

namespace corvalla::shell::savegame {

// A savegame read from its file, and what had to be repaired on it so that it fits the game: one
// sentence per repair, naming the record. Empty when the file fitted as it was.
struct LoadedSavegame {
    std::shared_ptr<Savegame> savegame;
    std::vector<std::string> repairs;
};

}  // namespace corvalla::shell::savegame
