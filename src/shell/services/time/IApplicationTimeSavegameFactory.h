#pragma once

#include "shell/savegame/ApplicationTimeSavegame.h"

namespace corvalla::shell::services::time {

class IApplicationTimeSavegameFactory {
public:
    virtual ~IApplicationTimeSavegameFactory() = default;

    // A new game's record, stamped with the current UTC time.
    virtual savegame::ApplicationTimeSavegame CreateSavegame() const = 0;
};

}  // namespace corvalla::shell::services::time
