#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::foundation::savegame {

// Decides when the savegame is written.
class ISavegameScheduler {
public:
    virtual ~ISavegameScheduler() = default;
    // Sent just before every full save (pause, quit, replacement), never before the regular
    // timed saves; its listeners run before anything is written, so they can stamp last-moment
    // values into the records.
    virtual platform::rx::Observable<platform::rx::Unit> OnBeforeSaving() const = 0;
};

}  // namespace corvalla::foundation::savegame
