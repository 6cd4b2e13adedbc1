#pragma once

#include <cstdint>

#include "platform/time/DateTime.h"

namespace corvalla::shell::services::time {

class ITimeService {
public:
    virtual ~ITimeService() = default;

    // The wall clock now, in UTC.
    virtual platform::time::DateTime UtcNow() const = 0;
    // The wall clock now, in the device's local time.
    virtual platform::time::DateTime ClientNow() const = 0;
    // Whole seconds (truncated) from fromTimestamp (UTC) to now; never negative: a timestamp a
    // second or more in the future is logged as an error and gives 0.
    virtual std::int64_t GetSecondsUntilNow(platform::time::DateTime fromTimestamp) const = 0;
};

}  // namespace corvalla::shell::services::time
