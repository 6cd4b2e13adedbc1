/*
 * Pins down the text of numbers for standard formats such as N2, custom patterns such as "0.##"
 * and the empty general format. Doubles go through one table in two cultures, while integers and
 * floats have their own tests because their precision differs: integers keep all digits, doubles
 * count 15 significant digits and floats seven. The last test drops the culture argument and
 * relies on the current one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/ScopedCulture.h"

namespace corvalla::platform::text {
namespace {

const Culture& German() {
    return Culture::FromLocaleName("de-DE");
}
const Culture& American() {
    return Culture::FromLocaleName("en-US");
}

struct DoubleCase {
    double value;
    const char* format;
    const char* american;
    const char* german;
};

TEST(NumberFormatTest, DoublesInEnglishAndGerman) {
    // The value is first cut to 15 significant digits, then rounded to the requested places with
    // halves away from zero. So 1.005, stored slightly below that in binary, becomes
    // 1.00500000000000 and then 1.01. A result that rounds to zero loses its minus sign, as -0.004
    // with N2 shows. In custom patterns a comma after the last digit place divides by 1000, so
    // 1234567 turns into 1,235, and semicolons separate the forms for positive, negative and zero.
    const DoubleCase cases[] = {
        // Grouped whole numbers, halves away from zero.
        {1234567.5, "N0", "1,234,568", "1.234.568"},
        {-1234567.5, "N0", "-1,234,568", "-1.234.568"},
        {0.5, "N0", "1", "1"},
        {2.5, "N0", "3", "3"},
        {-2.5, "N0", "-3", "-3"},
        {-0.4, "N0", "0", "0"},
        {999.4, "N0", "999", "999"},
        {1e21, "N0", "1,000,000,000,000,000,000,000", "1.000.000.000.000.000.000.000"},
        // Two decimals; rounding works on 15 significant digits, not on the binary value.
        {1234.5, "N2", "1,234.50", "1.234,50"},
        {999.995, "N2", "1,000.00", "1.000,00"},
        {1.005, "N2", "1.01", "1,01"},
        {-0.004, "N2", "0.00", "0,00"},
        {1234.5, "N", "1,234.50", "1.234,50"},
        {1234.5678, "F1", "1234.6", "1234,6"},
        {1.23456789e-7, "F3", "0.000", "0,000"},
        // Up to two decimals, no grouping.
        {2.5, "0.##", "2.5", "2,5"},
        {2.0, "0.##", "2", "2"},
        {2.345, "0.##", "2.35", "2,35"},
        {1.005, "0.##", "1.01", "1,01"},
        {0.001, "0.##", "0", "0"},
        {-0.001, "0.##", "0", "0"},
        {-2.345, "0.##", "-2.35", "-2,35"},
        {1234567.891, "0.##", "1234567.89", "1234567,89"},
        {0.5, "0.##", "0.5", "0,5"},
        // Other custom patterns.
        {3.0, "0.0", "3.0", "3,0"},
        {0.25, "#.##", ".25", ",25"},
        {1234567.0, "#,##0", "1,234,567", "1.234.567"},
        {1234567.0, "#,##0,", "1,235", "1.235"},
        {7.0, "000", "007", "007"},
        {0.125, "0.0%", "12.5%", "12,5%"},
        {-5.0, "0;(0)", "(5)", "(5)"},
        {0.0, "0;(0);'zero'", "zero", "zero"},
        {5.0, "'#'0 \\%", "#5 %", "#5 %"},
        {12.5, "x0.0 km", "x12.5 km", "x12,5 km"},
        // Percent and exponent.
        {0.1234, "P1", "12.3%", "12,3 %"},
        {0.5, "P", "50.00%", "50,00 %"},
        {1230.0, "E1", "1.2E+003", "1,2E+003"},
        {-0.000123, "e2", "-1.23e-004", "-1,23e-004"},
        {0.0, "E2", "0.00E+000", "0,00E+000"},
        // General form, up to 15 significant digits.
        {1.5, "", "1.5", "1,5"},
        {-1500.0, "", "-1500", "-1500"},
        {0.1 + 0.2, "", "0.3", "0,3"},
        {123456789012345.0, "", "123456789012345", "123456789012345"},
        {1e15, "", "1E+15", "1E+15"},
        {1234567890123456789.0, "", "1.23456789012346E+18", "1,23456789012346E+18"},
        {0.0001, "", "0.0001", "0,0001"},
        {0.00001, "", "1E-05", "1E-05"},
        {-0.0, "", "0", "0"},
        {1234.5, "G3", "1.23E+03", "1,23E+03"},
        {0.1, "G17", "0.10000000000000001", "0,10000000000000001"},
        // "D" wants a whole number; a fraction falls back to the general form.
        {5.0, "D2", "05", "05"},
        {5.5, "D2", "5.5", "5,5"},
        // Non-finite values.
        {std::nan(""), "N0", "NaN", "NaN"},
        {std::numeric_limits<double>::infinity(), "", "Infinity", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "0.##", "-Infinity", "-Infinity"},
    };
    // The value and format are printed on failure because the rows have no names.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format, American()), c.american) << c.value << " " << c.format;
        EXPECT_EQ(FormatNumber(c.value, c.format, German()), c.german) << c.value << " " << c.format;
    }
}

TEST(NumberFormatTest, IntegersKeepAllTheirDigits) {
    // The magnitude of this value is one more than the largest int64, so it cannot simply be
    // negated in that type.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "N0", American()),
              "-9,223,372,036,854,775,808");
    // These 20 digits would not survive a detour through double, whose general form stops at 15.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::uint64_t>::max(), "", American()),
              "18446744073709551615");
    EXPECT_EQ(FormatNumber(5, "D2", American()), "05");
    // The precision of D counts digits without the sign, so -5 is padded to three digits and then
    // gets its minus.
    EXPECT_EQ(FormatNumber(-5, "D3", American()), "-005");
    EXPECT_EQ(FormatNumber(123, "D2", American()), "123");
    EXPECT_EQ(FormatNumber(0, "D2", American()), "00");
    EXPECT_EQ(FormatNumber(1000, "", American()), "1000");
    EXPECT_EQ(FormatNumber(1234, "N2", German()), "1.234,00");
    EXPECT_EQ(FormatNumber(static_cast<short>(-7), "0.##", American()), "-7");
    // The trailing comma scales 1500 to 1.5, and the half rounds away from zero to 2.
    EXPECT_EQ(FormatNumber(1500, "0,", American()), "2");
}

TEST(NumberFormatTest, FloatsUseSevenSignificantDigits) {
    EXPECT_EQ(FormatNumber(1.1f, "", American()), "1.1");
    EXPECT_EQ(FormatNumber(0.3f, "0.##", American()), "0.3");
    // The whole part has eight digits, one more than a float shows, so the exponent form appears
    // and 1.6777216 is rounded to 1.677722.
    EXPECT_EQ(FormatNumber(16777216.0f, "", American()), "1.677722E+07");
    // Widened to double, 1.1f is about 1.10000002. Cutting to seven digits first removes that
    // tail, and the remaining places are filled with zeros.
    EXPECT_EQ(FormatNumber(1.1f, "F9", American()), "1.100000000");
}

TEST(NumberFormatTest, FrenchGroupsWithNoBreakSpaces) {
    // The locale name is in the POSIX form, with an underscore and an encoding suffix, and still
    // has to find the French culture.
    EXPECT_EQ(FormatNumber(1234567.25, "N2", Culture::FromLocaleName("fr_FR.UTF-8")),
              "1\u00A0234\u00A0567,25");
}

TEST(NumberFormatTest, CurrentCultureIsTheDefault) {
    // Both calls below omit the culture, and the second omits the format too, so the comma in
    // "0,5" can come from this scope alone.
    const ScopedCulture german(German());
    EXPECT_EQ(FormatNumber(1234.5, "N1"), "1.234,5");
    EXPECT_EQ(FormatNumber(0.5), "0,5");
}

}  // namespace
}  // namespace corvalla::platform::text
