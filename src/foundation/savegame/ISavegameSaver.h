#pragma once

#include "foundation/savegame/ISavegame.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::foundation::savegame {

// One way of storing the savegame, with its own period for the regular saves.
class ISavegameSaver {
public:
    virtual ~ISavegameSaver() = default;
    // Stores the savegame as it stands now. Throws when it could not be stored.
    virtual void Save(const ISavegame& data) = 0;
    virtual platform::time::TimeSpan Interval() const = 0;
    // Waits, for a bounded time, until every save asked of it so far is stored: the full saves
    // (pause, quit, replacement) end with it, since the process may not live on afterwards.
    virtual void Flush() {}
};

}  // namespace corvalla::foundation::savegame
