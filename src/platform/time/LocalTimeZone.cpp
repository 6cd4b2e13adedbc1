#include "platform/time/LocalTimeZone.h"

#include <ctime>

namespace corvalla::platform::time {
namespace {

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

TimeSpan LocalTimeZone::UtcOffsetAtUtc(std::int64_t utcTicks) {
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDivide(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return TimeSpan::Zero();
    }
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

TimeSpan LocalTimeZone::UtcOffsetAtLocal(std::int64_t localTicks) {
    // Zones change their offset at most once within a day: try the offsets in force a day
    // before and a day after, and keep the one that maps back onto this wall time.
    const TimeSpan before = UtcOffsetAtUtc(localTicks - TimeSpan::TicksPerDay);
    const TimeSpan after = UtcOffsetAtUtc(localTicks + TimeSpan::TicksPerDay);
    if (UtcOffsetAtUtc(localTicks - after.Ticks()) == after) {
        return after;
    }
    return before;
}

TimeSpan LocalTimeZone::GetUtcOffset(DateTime value) {
    return value.Kind() == DateTimeKind::Utc ? UtcOffsetAtUtc(value.Ticks())
                                             : UtcOffsetAtLocal(value.Ticks());
}

void LocalTimeZone::Reload() {
    tzset();
}

}  // namespace corvalla::platform::time
