#pragma once

#include "platform/time/DateTime.h"

namespace corvalla::shell::services::time {

class IApplicationTimePersistence {
public:
    virtual ~IApplicationTimePersistence() = default;

    // When the savegame was last saved at a pause, a quit or a replacement, in UTC; the smallest
    // date-time when it never was.
    virtual platform::time::DateTime LastSavedTimeStamp() const = 0;
};

}  // namespace corvalla::shell::services::time
