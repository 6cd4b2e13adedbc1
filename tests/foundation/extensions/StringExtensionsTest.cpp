/*
 * Checks text helpers through tables of inputs and expected results: markup tags, the case of a
 * first letter, GUID parsing and URL recognition. Where input can be refused, accepted and refused
 * samples stand side by side, each refused one breaking a rule of the format.
 */
#include <gtest/gtest.h>

#include "foundation/extensions/StringExtensions.h"

namespace corvalla::foundation::extensions {
namespace {

TEST(StringExtensionsTest, BuildsMarkup) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    // GetColorTagOpen adds the hash sign itself, while Colorize writes a text colour as given. A
    // colour value becomes eight hex digits with alpha last: 0.5 times 255 is 127.5, which rounds
    // to 128, or 80 in hex. Whole sizes print without decimals, so 12.0 gives 12.
    const Case cases[] = {
        {StringExtensions::GetColorTagOpen("ff0000"), "<color=#ff0000>"},
        {StringExtensions::Colorize("x", "#ff0000"), "<color=#ff0000>x</color>"},
        {StringExtensions::Colorize("x", "ff0000"), "<color=ff0000>x</color>"},
        {StringExtensions::Colorize("x", platform::core::Color{1, 0.5f, 0, 1}), "<color=#FF8000FF>x</color>"},
        {StringExtensions::NonBreaking("a b"), "<nobr>a b</nobr>"},
        {StringExtensions::Resize("x", 1.5f), "<size=1.5>x</size>"},
        {StringExtensions::Resize("x", 12.0f), "<size=12>x</size>"},
        {StringExtensions::ResizeProportional("x", 80), "<size=80%>x</size>"},
        {StringExtensions::VerticalOffset("x", -0.25f), "<voffset=-0.25>x</voffset>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(StringExtensionsTest, ChangesOnlyAnAsciiFirstLetter) {
    struct Case {
        const char* input;
        const char* lower;
        const char* upper;
    };
    // Text that is empty or starts with a digit comes back unchanged.
    const Case cases[] = {
        {"Hello", "hello", "Hello"},
        {"hello", "hello", "Hello"},
        {"1abc", "1abc", "1abc"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtensions::FirstCharToLower(c.input), c.lower) << c.input;
        EXPECT_EQ(StringExtensions::FirstCharToUpper(c.input), c.upper) << c.input;
    }
}

TEST(StringExtensionsTest, TryParseGuid) {
    const std::string text = "0f8fad5b-d9cb-469f-a165-70867728950e";
    // Dashes are optional as a set, letter case does not matter, and braces, parentheses and outer
    // spaces are allowed. Each form prints back as the lower-case dashed text.
    const char* accepted[] = {"0f8fad5b-d9cb-469f-a165-70867728950e", "0F8FAD5BD9CB469FA16570867728950E",
                              "{0f8fad5b-d9cb-469f-a165-70867728950e}",
                              " (0f8fad5b-d9cb-469f-a165-70867728950e) "};
    for (const char* input : accepted) {
        Guid guid;
        EXPECT_TRUE(StringExtensions::TryParseGuid(input, guid)) << input;
        EXPECT_EQ(guid.ToString(), text);
    }
    // In order: empty, one digit short, an underscore in place of a dash, a letter that is not
    // hex, and brackets that do not match.
    const char* refused[] = {"", "0f8fad5b-d9cb-469f-a165-70867728950",
                             "0f8fad5b-d9cb-469f-a165_70867728950e", "xf8fad5b-d9cb-469f-a165-70867728950e",
                             "{0f8fad5b-d9cb-469f-a165-70867728950e)"};
    for (const char* input : refused) {
        // Starts with a filled value, so the last check proves that a failed parse clears the
        // result and does not merely leave it alone.
        Guid guid = Guid::NewGuid();
        EXPECT_FALSE(StringExtensions::TryParseGuid(input, guid)) << input;
        EXPECT_TRUE(guid.IsEmpty());
    }
}

TEST(StringExtensionsTest, NewGuidIsVersionFourAndRoundTrips) {
    Guid guid = Guid::NewGuid();
    // Index 14 follows 8 digits, a dash, 4 digits and a dash, so it is the first digit of the
    // third group, which holds the version.
    EXPECT_EQ(guid.ToString()[14], '4');
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    EXPECT_NE(Guid::NewGuid(), guid);
}

TEST(StringExtensionsTest, IsUrlAcceptsAbsoluteUris) {
    // Any scheme will do, not only web ones.
    for (const char* url : {"https://example.com/a?b=c", "mailto:someone@example.com",
                            "market://details?id=x", "file:///tmp/x"}) {
        EXPECT_TRUE(StringExtensions::IsUrl(url)) << url;
    }
    // These lack a scheme, have nothing after it, contain a space, or start the scheme with a
    // digit.
    for (const char* url :
         {"", "example.com", "/relative/path", "https://", "http:// x", "1http://a", "https:"}) {
        EXPECT_FALSE(StringExtensions::IsUrl(url)) << url;
    }
}

}  // namespace
}  // namespace corvalla::foundation::extensions
