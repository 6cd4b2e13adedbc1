#pragma once

#include "foundation/savegame/ISavegame.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::foundation::savegame {

// One way of storing the savegame, with its own period for the regular saves.
class ISavegameSaver {
public:
    virtual ~ISavegameSaver() = default;
    // Throws when the savegame could not be stored.
    virtual void Save(const ISavegame& data) = 0;
    virtual platform::time::TimeSpan Interval() const = 0;
};

}  // namespace corvalla::foundation::savegame
