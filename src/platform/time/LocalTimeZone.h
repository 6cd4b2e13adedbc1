#pragma once

#include <cstdint>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::platform::time {

// The machine's time zone, read through the C library (TZ, /etc/localtime).
//
// The C library reads the zone once; a test that changes TZ calls Reload() afterwards.
class LocalTimeZone {
public:
    // Local time minus UTC at the given UTC instant.
    static TimeSpan UtcOffsetAtUtc(std::int64_t utcTicks);
    // Local time minus UTC at the given local wall-clock time. A wall time that occurs twice
    // (clocks set back) takes the offset after the change, standard time; one that is skipped
    // (clocks set forward) takes the offset in force before the change.
    static TimeSpan UtcOffsetAtLocal(std::int64_t localTicks);
    // By kind: a UTC value's offset at that instant, others' at that wall time.
    static TimeSpan GetUtcOffset(DateTime value);

    static void Reload();
};

}  // namespace corvalla::platform::time
