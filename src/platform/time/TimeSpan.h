#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace corvalla::platform::time {

// A signed duration counted in ticks of 100 nanoseconds.
//
// Spans made from a floating-point count of milliseconds, seconds, minutes, hours or days are
// rounded to the nearest whole millisecond (halves away from zero), so 0.0004 s is zero and
// 1.0005 s is 1.001 s. FromTicks and the integer constructors are exact.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    // The tick resolution as a std::chrono duration.
    using ChronoDuration = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Each rounds to whole milliseconds; NaN throws ArgumentError, a result out of range
    // (infinities included) throws TimeOverflowError.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    // Exact for durations of whole ticks or coarser; finer ones are truncated toward zero.
    template <class Rep, class Period>
    static TimeSpan FromChrono(std::chrono::duration<Rep, Period> duration) {
        return TimeSpan(std::chrono::duration_cast<ChronoDuration>(duration).count());
    }
    constexpr ChronoDuration ToChrono() const { return ChronoDuration(ticks_); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    // Components: whole days, then hours 0-23, minutes and seconds 0-59, milliseconds 0-999,
    // all carrying the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // The absolute value; MinValue has none and throws TimeOverflowError (so does Negate).
    TimeSpan Duration() const;
    TimeSpan Negate() const;

    // Throw TimeOverflowError when the result leaves the range.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Scaling rounds to the nearest tick; NaN throws ArgumentError, overflow TimeOverflowError.
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;
    double operator/(TimeSpan divisor) const { return static_cast<double>(ticks_) / divisor.ticks_; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]", the fraction only when it is not zero.
    std::string ToString() const;

private:
    std::int64_t ticks_ = 0;
};

inline TimeSpan operator*(double factor, TimeSpan span) {
    return span * factor;
}

}  // namespace corvalla::platform::time
