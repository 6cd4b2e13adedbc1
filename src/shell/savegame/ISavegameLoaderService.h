#pragma once

#include <memory>
#include <string>

#include "shell/savegame/Savegame.h"

namespace corvalla::shell::savegame {

// Gives the savegame scene its one Savegame. Loading never fails: whatever goes wrong is logged
// and a new game takes its place.
class ISavegameLoaderService {
public:
    virtual ~ISavegameLoaderService() = default;

    virtual std::shared_ptr<Savegame> CreateNew() = 0;
    // The local savegame file; a file that exists but cannot be loaded is kept beside it.
    virtual std::shared_ptr<Savegame> LoadLocal() = 0;
    // A savegame text (the debug cheat savegames).
    virtual std::shared_ptr<Savegame> LoadFromText(const std::string& savegameText) = 0;
};

}  // namespace corvalla::shell::savegame
