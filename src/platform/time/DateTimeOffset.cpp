/*
 * Pairs wall-clock ticks with a UTC offset; the instant is the wall ticks minus the offset.
 * LocalAt starts from an instant and asks LocalTimeZone for the offset, while a local wall clock
 * is first turned into an instant and then also ends in LocalAt. TryParse bypasses the zone and
 * keeps the offset written in the text.
 */
#include "platform/time/DateTimeOffset.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Errors.h"
#include "platform/time/LocalTimeZone.h"

namespace corvalla::platform::time {

namespace {

constexpr std::int64_t kMaxOffsetTicks = 14 * TimeSpan::TicksPerHour;

std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks);
}

// Where the offset starts in an ISO text ("Z", "+hh:mm", ...): after the time's 'T' (or blank),
// the last sign; npos when the text has no time or no offset.
std::size_t OffsetStart(std::string_view text) {
    const std::size_t timeStart = text.find_first_of("Tt ");
    if (timeStart == std::string_view::npos) {
        return std::string_view::npos;
    }
    if (text.back() == 'Z' || text.back() == 'z') {
        return text.size() - 1;
    }
    // A date's own hyphens are not offsets: in 2024-03-05T14:07 the last sign is at index 7,
    // before the T at 10, so there is none.
    const std::size_t sign = text.find_last_of("+-");
    return sign != std::string_view::npos && sign > timeStart ? sign : std::string_view::npos;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "Z", "+hh:mm", "+hhmm" or "+hh" (or with '-'), hours up to 14 and minutes up to 59.
std::optional<TimeSpan> ReadOffset(std::string_view text) {
    if (text == "Z" || text == "z") {
        return TimeSpan::Zero();
    }
    if (text.size() != 3 && text.size() != 5 && text.size() != 6) {
        return std::nullopt;
    }
    if (text.size() == 6 && text[3] != ':') {
        return std::nullopt;
    }
    // The first character is already known to be a sign here, and the last two are the minutes in
    // both +0530 and +05:30.
    const std::string_view minutesText = text.size() == 3 ? "00" : text.substr(text.size() - 2);
    if (!IsDigit(text[1]) || !IsDigit(text[2]) || !IsDigit(minutesText[0]) || !IsDigit(minutesText[1])) {
        return std::nullopt;
    }
    const int hours = (text[1] - '0') * 10 + (text[2] - '0');
    const int minutes = (minutesText[0] - '0') * 10 + (minutesText[1] - '0');
    if (hours > 14 || minutes > 59) {
        return std::nullopt;
    }
    const std::int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    return TimeSpan(text[0] == '-' ? -ticks : ticks);
}

}  // namespace

DateTimeOffset::DateTimeOffset(DateTime wallClock, TimeSpan offset)
    : wallTicks_(wallClock.Ticks()), offset_(offset) {
    // ToIsoString writes hours and minutes only, so an offset with seconds could not be written
    // out.
    if (std::abs(offset.Ticks()) > kMaxOffsetTicks || offset.Ticks() % TimeSpan::TicksPerMinute != 0) {
        throw core::ArgumentOutOfRangeError("offset",
                                            "A UTC offset must be whole minutes between -14 and +14 hours");
    }
}

DateTimeOffset DateTimeOffset::LocalAt(DateTime instant) {
    const DateTime utc = instant.ToUniversalTime();
    const TimeSpan offset = LocalTimeZone::UtcOffsetAtUtc(utc.Ticks());
    return DateTimeOffset(DateTime(ClampTicks(utc.Ticks() + offset.Ticks())), offset);
}

DateTimeOffset DateTimeOffset::FromLocalWallClock(DateTime wallClock) {
    // In a gap the zone gives the offset in force before it; the instant that offset names lies
    // after the gap, and reading it back gives the wall-clock time moved forward.
    const TimeSpan offset = LocalTimeZone::UtcOffsetAtLocal(wallClock.Ticks());
    // For 02:30 in a gap from 02:00 to 03:00, the earlier offset +01:00 gives 01:30 UTC, where
    // LocalAt finds +02:00 and so 03:30.
    return LocalAt(DateTime(ClampTicks(wallClock.Ticks() - offset.Ticks()), DateTimeKind::Utc));
}

DateTime DateTimeOffset::UtcDateTime() const {
    return DateTime(ClampTicks(UtcTicks()), DateTimeKind::Utc);
}

DateTimeOffset DateTimeOffset::AddLocalDays(int days) const {
    // Only the wall ticks are carried over; the stored offset is dropped and looked up anew.
    // 10:00+01:00 the day before clocks go forward becomes 10:00+02:00, 23 elapsed hours later.
    const std::int64_t ticks =
        ClampTicks(wallTicks_ + static_cast<std::int64_t>(days) * TimeSpan::TicksPerDay);
    return FromLocalWallClock(DateTime(ticks));
}

DateTimeOffset DateTimeOffset::AddElapsed(TimeSpan elapsed) const {
    return LocalAt(DateTime(ClampTicks(UtcTicks() + elapsed.Ticks()), DateTimeKind::Utc));
}

std::string DateTimeOffset::ToIsoString() const {
    const std::int64_t totalMinutes = offset_.Ticks() / TimeSpan::TicksPerMinute;
    const std::int64_t magnitude = std::abs(totalMinutes);
    // The sign comes from the total, as the hours alone would lose it: -30 minutes is 0 hours but
    // must print -00:30.
    return WallClock().ToIsoString() +
           fmt::format("{}{:02}:{:02}", totalMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) noexcept {
    try {
        if (text.empty()) {
            return std::nullopt;
        }
        const std::size_t offsetStart = OffsetStart(text);
        if (offsetStart == std::string_view::npos) {
            return std::nullopt;
        }
        // The offset is cut off first because DateTime::TryParse would convert the time to the
        // machine's zone. A kind other than Unspecified then means a second offset was left in the
        // text, as in 14:07+01:00Z.
        const auto wall = DateTime::TryParse(text.substr(0, offsetStart));
        const auto offset = ReadOffset(text.substr(offsetStart));
        if (!wall || wall->Kind() != DateTimeKind::Unspecified || !offset) {
            return std::nullopt;
        }
        const std::int64_t utcTicks = wall->Ticks() - offset->Ticks();
        // Rejected rather than clamped: 0001-01-01T00:00+01:00 names an instant before MinTicks.
        if (utcTicks < DateTime::MinTicks || utcTicks > DateTime::MaxTicks) {
            return std::nullopt;
        }
        return DateTimeOffset(*wall, *offset);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace corvalla::platform::time
