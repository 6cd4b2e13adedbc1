/*
 * Does duration arithmetic on a signed 64-bit tick count and throws TimeOverflowError where a
 * result would not fit, instead of wrapping. The conversions from doubles round to whole
 * milliseconds through FromUnits, while scaling by a double rounds to whole ticks through
 * FromDoubleTicks. Sums and differences stay in integers and rely on the compiler's checked
 * built-ins.
 */
#include "platform/time/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "platform/core/Errors.h"
#include "platform/time/TimeOverflowError.h"

namespace corvalla::platform::time {
namespace {

constexpr const char* kOverflowMessage = "TimeSpan overflowed because the duration is too long.";
constexpr const char* kNanMessage = "TimeSpan does not accept floating point Not-a-Number values.";

// Largest double magnitude whose tick count still fits an int64 after conversion.
constexpr double kMaxTicksAsDouble = 9.2233720368547748e18;

// Halves round away from zero: 0.0625 seconds is 62.5 ms, becomes 63 and yields 630,000 ticks.
TimeSpan FromUnits(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) {
        throw core::ArgumentError(kNanMessage);
    }
    const double milliseconds = std::round(value * millisecondsPerUnit);
    constexpr double kMaxMilliseconds = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // Infinity fails this test too. The bound is in milliseconds so that the tick product below
    // cannot overflow.
    if (!(std::abs(milliseconds) <= kMaxMilliseconds)) {
        throw TimeOverflowError(kOverflowMessage);
    }
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

TimeSpan FromDoubleTicks(double ticks) {
    if (std::isnan(ticks)) {
        throw core::ArgumentError(kNanMessage);
    }
    // Must come before the cast, because converting a double outside int64's range is undefined
    // behaviour.
    if (!(std::abs(ticks) < kMaxTicksAsDouble)) {
        throw TimeOverflowError(kOverflowMessage);
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

void ThrowOnOverflow(bool overflowed) {
    if (overflowed) {
        throw TimeOverflowError(kOverflowMessage);
    }
}

std::int64_t Multiply(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    ThrowOnOverflow(__builtin_mul_overflow(a, b, &result));
    return result;
}

std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    ThrowOnOverflow(__builtin_add_overflow(a, b, &result));
    return result;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Every int component fits comfortably in int64 milliseconds; only the tick product can overflow.
    const std::int64_t totalMilliseconds =
        (static_cast<std::int64_t>(days) * 86'400 + static_cast<std::int64_t>(hours) * 3'600 +
         static_cast<std::int64_t>(minutes) * 60 + seconds) *
            1'000 +
        milliseconds;
    // Components may be negative or exceed their usual range and simply add up: 1 minute and -1
    // second is 59,000 ms, or 590,000,000 ticks.
    ticks_ = Multiply(totalMilliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, 1.0);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, 1'000.0);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, 60'000.0);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, 3'600'000.0);
}
TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, 86'400'000.0);
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? Negate() : *this;
}

TimeSpan TimeSpan::Negate() const {
    // The negative side of int64 reaches one further than the positive, so this value has no
    // counterpart; Duration throws for it as well.
    if (ticks_ == INT64_MIN) {
        throw TimeOverflowError(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value "
            "of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(Add(ticks_, other.ticks_));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t result = 0;
    // Subtracts directly, as negating the operand first would fail for INT64_MIN even where the
    // difference fits: -1 minus INT64_MIN is exactly INT64_MAX.
    ThrowOnOverflow(__builtin_sub_overflow(ticks_, other.ticks_, &result));
    return TimeSpan(result);
}

TimeSpan TimeSpan::operator*(double factor) const {
    // A double holds every integer exactly only up to 2^53, about 28.5 years of ticks, so longer
    // spans can shift slightly even with a factor of 1.
    return FromDoubleTicks(std::round(static_cast<double>(ticks_) * factor));
}

TimeSpan TimeSpan::operator/(double divisor) const {
    // Dividing by zero gives infinity and thus TimeOverflowError, but a zero span divided by zero
    // is NaN and gives ArgumentError.
    return FromDoubleTicks(std::round(static_cast<double>(ticks_) / divisor));
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so MinValue has one too.
    const bool negative = ticks_ < 0;
    // Adding 1 before negating keeps INT64_MIN in range, and the unsigned 1 restores it: -5
    // becomes 4, then 5.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(ticks_ + 1)) + 1 : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t inDay = magnitude % TicksPerDay;
    std::string text = negative ? "-" : "";
    if (days != 0) {
        text += fmt::format("{}.", days);
    }
    text += fmt::format("{:02}:{:02}:{:02}", inDay / TicksPerHour, inDay / TicksPerMinute % 60,
                        inDay / TicksPerSecond % 60);
    // Padded to seven digits, one per tick place: 1.5 seconds prints as 00:00:01.5000000.
    if (const std::uint64_t fraction = inDay % TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

}  // namespace corvalla::platform::time
