#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::platform::time {

// A wall-clock time together with its offset from UTC, so that it names one instant even where
// the wall-clock time alone does not (an hour that occurs twice when clocks are set back). The
// machine's zone rules (LocalTimeZone) are applied when a value is made, never afterwards: a
// value keeps the offset it was made with. Compared by instant.
class DateTimeOffset {
public:
    // 0001-01-01T00:00:00+00:00, before every other value.
    constexpr DateTimeOffset() = default;
    // The wall-clock value's kind is ignored. Throws ArgumentOutOfRangeError for an offset beyond
    // 14 hours or one that is not a whole number of minutes.
    DateTimeOffset(DateTime wallClock, TimeSpan offset);

    static constexpr DateTimeOffset MinValue() { return DateTimeOffset(); }

    // The machine's local time at the instant: a UTC value is taken as it is, others are converted
    // to UTC first.
    static DateTimeOffset LocalAt(DateTime instant);
    // The wall-clock time in the machine's zone. One skipped by clocks set forward moves forward
    // by the length of the gap (02:30 on a night that jumps from 02:00 to 03:00 becomes 03:30);
    // one that occurs twice takes the second occurrence, in standard time.
    static DateTimeOffset FromLocalWallClock(DateTime wallClock);

    // The wall-clock time, of kind Unspecified.
    DateTime WallClock() const { return DateTime(wallTicks_); }
    DateTime Date() const { return WallClock().Date(); }
    TimeSpan Offset() const { return offset_; }
    // The instant, of kind Utc (clamped to DateTime's range).
    DateTime UtcDateTime() const;

    // Calendar days in the machine's zone: the same wall-clock time that many days later,
    // resolved as FromLocalWallClock does.
    DateTimeOffset AddLocalDays(int days) const;
    // Elapsed time: the instant that much later, in the machine's local time.
    DateTimeOffset AddElapsed(TimeSpan elapsed) const;

    bool operator==(const DateTimeOffset& other) const { return UtcTicks() == other.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTimeOffset& other) const {
        return UtcTicks() <=> other.UtcTicks();
    }

    // ISO 8601 with the offset: 2026-03-29T10:00:00+02:00, the fraction as DateTime::ToIsoString
    // writes it (trailing zeros dropped, none for whole seconds).
    std::string ToIsoString() const;
    // Reads the date and time forms of DateTime::TryParse that carry an offset ("+hh:mm", "+hhmm",
    // "+hh") or "Z" (+00:00), keeping that offset. Anything else gives nullopt.
    static std::optional<DateTimeOffset> TryParse(std::string_view text) noexcept;

private:
    std::int64_t UtcTicks() const { return wallTicks_ - offset_.Ticks(); }

    std::int64_t wallTicks_ = 0;
    TimeSpan offset_;
};

}  // namespace corvalla::platform::time
