#pragma once

#include <memory>

#include "foundation/savegame/ISavegame.h"

namespace corvalla::foundation::savegame {

// Puts another savegame in place of the current one and saves it at once (cheat savegames).
class ISavegameReplacerService {
public:
    virtual ~ISavegameReplacerService() = default;
    virtual void ReplaceSavegame(std::shared_ptr<ISavegame> savegame) = 0;
};

}  // namespace corvalla::foundation::savegame
