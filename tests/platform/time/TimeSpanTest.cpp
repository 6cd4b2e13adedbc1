/*
 * Tests TimeSpan, a signed 64-bit count of 100-nanosecond ticks: its factories, range checks,
 * components, arithmetic, chrono conversion and text. Factories that take floating-point units
 * round to whole milliseconds, while scaling a span rounds to the nearest tick. Results outside
 * the 64-bit range throw TimeOverflowError, and NaN throws ArgumentError instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "platform/core/Errors.h"
#include "platform/time/TimeOverflowError.h"
#include "platform/time/TimePrinters.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::platform::time {
namespace {

constexpr std::int64_t kMs = TimeSpan::TicksPerMillisecond;

TEST(TimeSpanTest, FloatingPointFactoriesRoundToWholeMilliseconds) {
    struct Case {
        TimeSpan span;
        std::int64_t expectedTicks;
    };
    // A third of a second is 333.33 ms and becomes 333; a seventh of a minute is 8,571.43 ms and
    // becomes 8,571. FromTicks takes an exact count, so its 12,345 ticks are not rounded to
    // milliseconds.
    const Case cases[] = {
        {TimeSpan::FromSeconds(1.0004), 1000 * kMs},
        {TimeSpan::FromSeconds(0.0004), 0},
        {TimeSpan::FromSeconds(0.0006), 1 * kMs},
        {TimeSpan::FromSeconds(-0.0015), -2 * kMs},  // halves away from zero
        {TimeSpan::FromSeconds(1.0 / 3.0), 333 * kMs},
        {TimeSpan::FromMilliseconds(0.5), 1 * kMs},
        {TimeSpan::FromMinutes(0.5), 30'000 * kMs},
        {TimeSpan::FromMinutes(1.0 / 7.0), 8'571 * kMs},
        {TimeSpan::FromHours(1.5), 5'400'000 * kMs},
        {TimeSpan::FromDays(0.25), 21'600'000 * kMs},
        {TimeSpan::FromTicks(12'345), 12'345},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.Ticks(), c.expectedTicks);
    }
}

TEST(TimeSpanTest, FactoriesRejectNanAndOverflow) {
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), core::ArgumentError);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), TimeOverflowError);
    // The range ends a little above 10,675,199 days, far below 1e8.
    EXPECT_THROW(TimeSpan::FromDays(1e8), TimeOverflowError);
    EXPECT_THROW(TimeSpan(std::numeric_limits<int>::max(), 0, 0, 0), TimeOverflowError);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), TimeOverflowError);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), TimeOverflowError);
    // The minimum has no positive counterpart: its magnitude is one tick more than the maximum.
    EXPECT_THROW(TimeSpan::MinValue().Duration(), TimeOverflowError);
    EXPECT_THROW(TimeSpan::MaxValue() * 2.0, TimeOverflowError);
    EXPECT_THROW(TimeSpan(1) * std::nan(""), core::ArgumentError);
}

TEST(TimeSpanTest, ComponentsAndTotals) {
    const TimeSpan span = TimeSpan::FromSeconds(90'061.5);  // 1 d 1 h 1 min 1.5 s
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 1);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 90'061.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 90'061.5 / 3600);

    const TimeSpan negative = -span;
    // All components carry the sign of the span, so together they still add up to it.
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Milliseconds(), -500);
    EXPECT_EQ(negative.Duration(), span);

    // Whole game minutes give exact totals, which the clock compares against integers.
    for (int minute = 0; minute <= 1440; ++minute) {
        // ASSERT_EQ demands the exact value, where ASSERT_DOUBLE_EQ would accept a small rounding
        // error that breaks a comparison with an integer.
        ASSERT_EQ(TimeSpan(minute * TimeSpan::TicksPerMinute).TotalMinutes(), static_cast<double>(minute));
    }
}

TEST(TimeSpanTest, ArithmeticAndComparison) {
    // Four arguments are days, hours, minutes and seconds; three are hours, minutes and seconds.
    // This is 1 h 30 min.
    const TimeSpan a(0, 1, 30, 0);
    const TimeSpan b = TimeSpan::FromMinutes(30);
    EXPECT_EQ(a + b, TimeSpan(2, 0, 0));
    EXPECT_EQ(a - b, TimeSpan(1, 0, 0));
    EXPECT_EQ(a * 2.0, TimeSpan(3, 0, 0));
    EXPECT_EQ(a / 3.0, b);
    // Dividing by a span gives a plain ratio, while dividing by a number, as above, gives a span.
    EXPECT_DOUBLE_EQ(a / b, 3.0);
    EXPECT_LT(b, a);
    EXPECT_GT(TimeSpan::Zero(), -b);
    // 3 * 0.5 is 1.5 ticks, which becomes 2.
    EXPECT_EQ(TimeSpan(3) * 0.5, TimeSpan(2));  // rounds to the nearest tick
}

TEST(TimeSpanTest, ChronoInterop) {
    EXPECT_EQ(TimeSpan::FromChrono(std::chrono::milliseconds(1500)), TimeSpan::FromSeconds(1.5));
    // 250 ns is two and a half ticks; the half is lost.
    EXPECT_EQ(TimeSpan::FromChrono(std::chrono::nanoseconds(250)), TimeSpan(2));
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(TimeSpan(0, 2, 0).ToChrono()).count(), 120);
}

TEST(TimeSpanTest, ToStringUsesConstantForm) {
    EXPECT_EQ(TimeSpan::Zero().ToString(), "00:00:00");
    // Days come first with a dot and are left out when zero; a fraction that is not zero is
    // written with all seven digits.
    EXPECT_EQ(TimeSpan::FromSeconds(90'061.5).ToString(), "1.01:01:01.5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(-1).ToString(), "-00:00:01");
    EXPECT_EQ(TimeSpan(30, 0, 0).ToString(), "1.06:00:00");
    // The last digit differs from that of the maximum, so the text cannot come from negating the
    // ticks in 64 bits.
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
    EXPECT_EQ(TimeSpan::MaxValue().ToString(), "10675199.02:48:05.4775807");
}

}  // namespace
}  // namespace corvalla::platform::time
