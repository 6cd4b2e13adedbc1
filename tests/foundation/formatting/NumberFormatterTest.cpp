/*
 * Checks how large numbers are shortened to about three digits and a suffix, how the scientific
 * mode differs, and how seconds become a clock text. The short form ignores the current culture,
 * while the scientific form follows it. The mode is a static switch shared by all callers, so the
 * test that turns it on also turns it off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/formatting/NumberFormatter.h"
#include "foundation/formatting/NumberSuffixes.h"
#include "platform/text/ScopedCulture.h"

namespace corvalla::foundation::formatting {
namespace {

TEST(NumberFormatterTest, MinifyFormat) {
    // The suffix is chosen after rounding, so 999.9 becomes 1000 and shows as 1K. Each suffix
    // stands for a factor of 1000, with K at index 0, so 1e93 uses index 30, ba. Beyond the last
    // one, cz at 1e246, the number itself grows: 1e249 is 1000cz.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-1500, "-1500"},
        {0.12345, "0.123"},
        {0.5, "0.5"},
        {999.4, "999"},
        {999.9, "1K"},
        {1000, "1K"},
        {1234, "1.23K"},
        {1225, "1.22K"},  // the three digits round halves to even
        {1235, "1.24K"},
        {12345, "12.3K"},
        {45'600'000, "45.6M"},
        {999'499, "999K"},
        {999'999, "1M"},
        {2.5e12, "2.5T"},
        {1e15, "1aa"},
        {1.5e15, "1.5aa"},
        {7e90, "7az"},
        {1e93, "1ba"},
        {1e171, "1ca"},
        {1e246, "1cz"},
        {1e249, "1000cz"},
        {1e250, "10000cz"},
        {std::numeric_limits<double>::max(),
         "179769313486232000000000000000000000000000000000000000000000000cz"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(NumberFormatter::MinifyFormat(value), expected) << value;
    }
}

TEST(NumberFormatterTest, MinifyFormatIsCultureInvariant) {
    // German writes a decimal comma, so a formatter that followed the culture would print 1,23K
    // here.
    const platform::text::ScopedCulture german(platform::text::Culture::FromLocaleName("de-DE"));
    EXPECT_EQ(NumberFormatter::MinifyFormat(1234), "1.23K");
    EXPECT_EQ(NumberFormatter::MinifyFormat(0.5), "0.5");
}

TEST(NumberFormatterTest, ScientificNotationUsesTheCurrentCulture) {
    NumberFormatter::SetUseScientificNotation(true);
    EXPECT_EQ(NumberFormatter::MinifyFormat(1234), "1.2E+003");
    {
        const platform::text::ScopedCulture german(platform::text::Culture::FromLocaleName("de-DE"));
        EXPECT_EQ(NumberFormatter::MinifyFormat(1234), "1,2E+003");
    }
    // Must be restored here, or later tests in the same process would get scientific output.
    NumberFormatter::SetUseScientificNotation(false);
    EXPECT_EQ(NumberFormatter::MinifyFormat(1234), "1.23K");
}

TEST(NumberFormatterTest, SuffixTable) {
    // Four single letters come first, then pairs in blocks of 26: aa starts at 4, ba at 30, ca at
    // 56, and cz ends the table at 81.
    const auto& suffixes = NumberSuffixes::Suffixes();
    EXPECT_EQ(suffixes[0], "K");
    EXPECT_EQ(suffixes[3], "T");
    EXPECT_EQ(suffixes[4], "aa");
    EXPECT_EQ(suffixes[29], "az");
    EXPECT_EQ(suffixes[30], "ba");
    EXPECT_EQ(suffixes[56], "ca");
    EXPECT_EQ(suffixes[81], "cz");
}

TEST(NumberFormatterTest, HoursMinutesSeconds) {
    // 90061 seconds are 25 hours (90000), one minute and one second. Hours are not folded into
    // days, so 100 days give 2400.
    EXPECT_EQ(NumberFormatter::ConvertTimeToHoursMinuteSeconds(90'061), "25:01:01");
    EXPECT_EQ(NumberFormatter::ConvertTimeToHoursMinuteSeconds(59), "00:00:59");
    EXPECT_EQ(NumberFormatter::ConvertTimeToHoursMinuteSeconds(platform::time::TimeSpan(100, 0, 0, 0)),
              "2400:00:00");
}

}  // namespace
}  // namespace corvalla::foundation::formatting
