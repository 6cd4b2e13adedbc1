#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTimeKind.h"
#include "platform/time/DayOfWeek.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::platform::time {

// A date and time of day in the proleptic Gregorian calendar, counted in ticks of 100 ns from
// 0001-01-01 00:00:00, with the kind of clock it was read from.
//
// Comparisons and differences look at the ticks only, never at the kind (convert first when
// mixing kinds). Arguments or results outside 0001-01-01 to 9999-12-31 23:59:59.9999999 throw
// ArgumentOutOfRangeError; conversions to local time or UTC clamp to that range instead.
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    // MinValue, unspecified kind.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    // The wall clock: UTC, local, and the local date at midnight.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    // The same ticks with another kind; no conversion.
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    // UTC values from and to the system clock and Unix time. The "to" forms convert local and
    // unspecified values to UTC first; ToTimePoint clamps to what the system clock can hold.
    static DateTime FromTimePoint(std::chrono::system_clock::time_point timePoint);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    std::chrono::system_clock::time_point ToTimePoint() const;
    std::int64_t ToUnixSeconds() const;       // rounded down
    std::int64_t ToUnixMilliseconds() const;  // rounded down

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    time::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Arithmetic keeps the kind. The floating-point forms round to whole milliseconds.
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // Calendar steps; the day is clamped to the length of the target month (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // UTC values stay; local and unspecified values are read as local time.
    DateTime ToUniversalTime() const;
    // Local values stay; UTC and unspecified values are read as UTC.
    DateTime ToLocalTime() const;

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return AddTicks(-value.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan value) { return *this = *this + value; }
    DateTime& operator-=(TimeSpan value) { return *this = *this - value; }

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const {
        return ticks_ <=> other.ticks_;
    }

    // ISO 8601 with all seven fraction digits ("O"): 2024-03-05T14:07:09.1230000Z; a local value
    // ends in its UTC offset (+01:00), an unspecified one in nothing.
    std::string ToRoundTripString() const;
    // ISO 8601 with the fraction's trailing zeros dropped and no fraction for whole seconds:
    // 2024-03-05T14:07:09.123Z, 2024-03-05T15:07:09+01:00, 2024-03-05T14:07:09. This is the
    // form dates take in JSON; ToString gives it too.
    std::string ToIsoString() const;
    std::string ToString() const { return ToIsoString(); }

    // Reads "yyyy-MM-dd", optionally followed by 'T' (or a blank) and "HH:mm[:ss[.fraction]]",
    // optionally followed by "Z" or an offset "+hh:mm", "+hhmm" or "+hh". A "Z" gives a UTC value,
    // an offset a local value (converted to this machine's zone), neither an unspecified one.
    // Fraction digits beyond the seventh are dropped. Anything else gives nullopt.
    static std::optional<DateTime> TryParse(std::string_view text) noexcept;

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace corvalla::platform::time
