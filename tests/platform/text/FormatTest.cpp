/*
 * Checks how templates with numbered placeholders are filled, from the template text through
 * argument conversion to the culture's number and date forms. Most cases pass the culture
 * explicitly; the last test installs one as current and leaves it out. A template that cannot be
 * parsed is returned as it stands, and TryFormat adds an error text to it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Format.h"
#include "platform/text/ScopedCulture.h"

namespace {

// Stands for a type that the formatter knows nothing about and can print through its
// fmt::formatter alone.
struct Cell {
    int column;
    int row;
};

}  // namespace

// The specialization must be visible before the first Format call that takes a Cell. The base
// supplies parse(), but format() writes straight to the output, so a width in the format text
// would have no effect.
template <>
struct fmt::formatter<Cell> : fmt::formatter<std::string_view> {
    auto format(const Cell& cell, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "({}, {})", cell.column, cell.row);
    }
};

namespace corvalla::platform::text {
namespace {

enum class Kind : int { Small = 1, Big = 2 };

const Culture& American() {
    return Culture::FromLocaleName("en-US");
}
const Culture& German() {
    return Culture::FromLocaleName("de-DE");
}

TEST(FormatTest, FillsPositionalPlaceholders) {
    EXPECT_EQ(Format(American(), "{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(Format(American(), "{1} before {0}, {1} again", "a", "b"), "b before a, b again");
    EXPECT_EQ(Format(American(), "{0}{1}h {2:D2}m", "[clock]", 1, 5), "[clock]1h 05m");
    EXPECT_EQ(Format(American(), "{0:N0} and {1:0.##}", 1234567.5, 2.345), "1,234,568 and 2.35");
    EXPECT_EQ(Format(German(), "{0:N0} and {1:0.##}", 1234567.5, 2.345), "1.234.568 and 2,35");
    EXPECT_EQ(Format(German(), "{0}{1:N}%", "+", 12.5), "+12,50%");
    EXPECT_EQ(Format(American(), "{{literal}} {0}", 'x'), "{literal} x");
    EXPECT_EQ(Format(American(), "no placeholders"), "no placeholders");
    // A positive width pads on the left, a negative one on the right. Padding counts characters
    // rather than bytes: the accented letter takes two bytes in UTF-8 but still gets 4 - 1 = 3
    // spaces.
    EXPECT_EQ(Format(American(), "[{0,5}] [{1,-4}] [{2, 6:0.0}]", "ab", "\u00e9", 2.25),
              "[   ab] [\u00e9   ] [   2.3]");
}

TEST(FormatTest, ArgumentsOfEveryKind) {
    const time::DateTime afternoon(2024, 3, 5, 13, 5, 0, time::DateTimeKind::Utc);
    EXPECT_EQ(Format(American(), "{0} {1}", true, false), "True False");
    EXPECT_EQ(Format(American(), "{0}", Kind::Big), "2");
    EXPECT_EQ(Format(American(), "{0}", 1.1f), "1.1");
    EXPECT_EQ(Format(American(), "{0}", std::string("text")), "text");
    // An empty argument and a null C string both print as nothing, which leaves just the bar.
    EXPECT_EQ(Format(American(), "{0}|{1}", FormatArgument(), static_cast<const char*>(nullptr)), "|");
    // The first colon ends the index; later colons belong to the format, here "hh:mm tt".
    EXPECT_EQ(Format(American(), "{0:hh:mm tt}", afternoon), "01:05 PM");
    EXPECT_EQ(Format(German(), "{0:hh:mm tt}", afternoon), "01:05 ");
    EXPECT_EQ(Format(American(), "{0}", afternoon), "2024-03-05T13:05:00Z");
    EXPECT_EQ(Format(American(), "{0}", time::TimeSpan(1, 2, 3)), "01:02:03");
    EXPECT_EQ(Format(American(), "{0}", Cell{2, 7}), "(2, 7)");
    EXPECT_EQ(Format(American(), "{0}", std::uint64_t{18446744073709551615u}), "18446744073709551615");
}

TEST(FormatTest, OutsideTextIsNeverReadAsATemplate) {
    // The argument holds placeholders, stray braces and printf marks, so a second pass over the
    // filled text would change or reject it.
    const std::string fromServer = "{1}{0:N} }{ %s %n";
    EXPECT_EQ(Format(American(), "Hello {0}", fromServer), "Hello " + fromServer);
}

TEST(FormatTest, MalformedTemplatesComeBackUnfilled) {
    // Among these are an index past the single argument, "{1}", and one too large for a 32-bit
    // integer.
    for (const char* pattern : {"{0", "{", "}", "a } b", "{x}", "{0:N2", "{1}", "{0,}", "{-1}", "{0:{1}}",
                                "{ 0}", "{0,x}", "{99999999999}"}) {
        const FormatResult result = TryFormat(American(), pattern, 1);
        EXPECT_FALSE(result.Ok()) << pattern;
        EXPECT_EQ(result.text, pattern);
        EXPECT_NE(result.error.find(pattern), std::string::npos) << result.error;
        EXPECT_EQ(Format(American(), pattern, 1), pattern);
    }
    EXPECT_TRUE(TryFormat(American(), "{0}", 1).Ok());
}

TEST(FormatTest, RuntimeArgumentListsAndTheCurrentCulture) {
    // The object needs a name: an unnamed temporary would be destroyed before the expectations
    // run.
    const ScopedCulture german(German());
    const std::vector<FormatArgument> arguments = {1234.5, "x"};
    EXPECT_EQ(FormatList("{1}={0:N1}", arguments), "x=1.234,5");
    EXPECT_EQ(Format("{0}", 0.5), "0,5");
}

}  // namespace
}  // namespace corvalla::platform::text
