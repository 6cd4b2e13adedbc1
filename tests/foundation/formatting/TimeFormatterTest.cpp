/*
 * Pins the texts TimeFormatter builds from a number of seconds or a TimeSpan. The fixed forms pick
 * their units themselves; the general form takes a largest and a smallest unit, then optional
 * settings that end with a round-up flag. A unit whose amount is zero is left out between others,
 * and what lies below the last unit shown is dropped unless rounding up is asked for.
 */
#include <gtest/gtest.h>

#include "foundation/formatting/TimeFormatter.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::formatting {
namespace {

using platform::time::TimeSpan;

TEST(TimeFormatterTest, FixedForms) {
    // 5'400 s is 1.5 h, so the flag decides between 1h and 2h. An exact 3'600 s must stay 1h
    // either way.
    EXPECT_EQ(TimeFormatter::ConvertTimeToShortString(5'400, false), "1h");
    EXPECT_EQ(TimeFormatter::ConvertTimeToShortString(5'400, true), "2h");
    EXPECT_EQ(TimeFormatter::ConvertTimeToShortString(3'600, false), "1h");
    EXPECT_EQ(TimeFormatter::ConvertTimeToShortString(3'600, true), "1h");
    EXPECT_EQ(TimeFormatter::ConvertTimeToShortString(0, true), "0s");
    EXPECT_EQ(TimeFormatter::ConvertTimeToShortString(172'800 + 60, true), "3d");
    // 86'400 + 3'600 + 60 + 1 s: the last second is dropped after three parts. In the next case
    // the zero minutes are skipped, not written as 0m.
    EXPECT_EQ(TimeFormatter::ConvertTimeToLongString(90'061), "1d 1h 1m");
    EXPECT_EQ(TimeFormatter::ConvertTimeToLongString(3'605), "1h 5s");
    // Days are not used here, so a day and an hour become 25h.
    EXPECT_EQ(TimeFormatter::ConvertTimeToStringInHoursOrLess(90'000), "25h");
    EXPECT_EQ(TimeFormatter::ConvertTimeToStringInHoursOrLess(5'430), "1h 30m");
    EXPECT_EQ(TimeFormatter::ConvertTimeToStringInHoursOrLess(59), "59s");
}

TEST(TimeFormatterTest, GeneralForm) {
    EXPECT_EQ(TimeFormatter::ConvertTimeToString(5'400.0, TimeSuffix::m, TimeSuffix::s), "90m");
    EXPECT_EQ(TimeFormatter::ConvertTimeToString(125.0, TimeSuffix::s, TimeSuffix::s), "125s");
    EXPECT_EQ(TimeFormatter::ConvertTimeToString(125.4, TimeSuffix::m, TimeSuffix::s), "2m 5s");
    // 3'725 s is 1h 2m 5s; the 5 s left over raise the minutes to 3.
    EXPECT_EQ(TimeFormatter::ConvertTimeToString(3'725, TimeSuffix::h, TimeSuffix::m, 2, true), "1h 3m");
    EXPECT_EQ(
        TimeFormatter::ConvertTimeToString(TimeSpan(1, 23, 59, 59), TimeSuffix::d, TimeSuffix::h, 2, true),
        "1d 24h");  // no carry into days
    // Shorter than the smallest unit, and negative spans.
    EXPECT_EQ(TimeFormatter::ConvertTimeToString(5, TimeSuffix::h, TimeSuffix::m, 2, false), "0m");
    EXPECT_EQ(TimeFormatter::ConvertTimeToString(5, TimeSuffix::h, TimeSuffix::m, 2, true), "1m");
    EXPECT_EQ(TimeFormatter::ConvertTimeToString(-5, TimeSuffix::d, TimeSuffix::s, 2, false), "-5s");
    EXPECT_EQ(TimeFormatter::ConvertTimeToString(60, TimeSuffix::h, TimeSuffix::h, 1, false), "0s");
}

TEST(TimeFormatterTest, RejectsUnknownSuffixes) {
    EXPECT_EQ(TimeSuffixExtensions::ToText(TimeSuffix::d), "d");
    try {
        // The cast makes a value outside the named suffixes, which has to end in an exception
        // instead of a text.
        TimeFormatter::ConvertTimeToString(5.0, static_cast<TimeSuffix>(7), TimeSuffix::s);
        FAIL() << "an unknown suffix was accepted";
    } catch (const platform::core::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "suffix");
    }
}

}  // namespace
}  // namespace corvalla::foundation::formatting
