/*
 * Checks how tagged text is split into elements and which style each one carries, along with the
 * UTF-8 conversion used for it. Pieces() parses an input and pairs each element's printable form
 * with its style; Joined() keeps the text alone for cases where only the visible result matters.
 * Input that cannot be understood must come through as text and not as an error.
 */
#include <gtest/gtest.h>

#include "platform/render/text/RichTextParser.h"
#include "platform/render/text/Utf8.h"

namespace corvalla::platform::render::text {
namespace {

// One element as "text", "[sheet/name]" or "\n", with the style it carries.
struct Piece {
    std::string text;
    TextStyle style;
};

std::vector<Piece> Pieces(std::string_view input, bool richText = true) {
    TextStyle base;
    // The relative sizes and em offsets in the tests below are worked out from this 20.
    base.size = 20.0f;
    ParsedRichText parsed = RichTextParser::Parse(input, base, richText);
    std::vector<Piece> pieces;
    for (const RichTextElement& e : parsed.elements) {
        std::string text = e.kind == RichTextElementKind::Text ? Utf8::Encode(e.text)
                           : e.kind == RichTextElementKind::Sprite
                               ? "[" + e.spriteSheet + "/" + e.spriteName + "]"
                               : "\n";
        // An element refers to its style by index, and at() throws on a bad index instead of
        // reading past the list.
        pieces.push_back({text, parsed.styles.at(static_cast<size_t>(e.style))});
    }
    return pieces;
}

std::string Joined(std::string_view input, bool richText = true) {
    std::string joined;
    for (const Piece& piece : Pieces(input, richText)) {
        joined += piece.text;
    }
    return joined;
}

constexpr core::Color kRedColor{1, 0, 0, 1};
constexpr core::Color kBlueColor{0, 0, 1, 1};

TEST(RichTextParserTest, ColourTagsByHexAndByNameNestAndClose) {
    struct Case {
        const char* input;
        core::Color color;  // of the piece "x"
    } cases[] = {
        {"<color=#FF0000>x</color>", kRedColor},
        {"<color=#f00>x", kRedColor},
        {"<color=red>x", kRedColor},
        {"<COLOR=\"Blue\">x", kBlueColor},
        {"<#0000FF>x", kBlueColor},
        {"<color=#0000FF80>x", {0, 0, 1, 128 / 255.0f}},
        {"<color=red><color=blue>x</color>", kBlueColor},
    };
    // Unclosed tags run to the end of the text, and a short hex digit is doubled, so f00 means
    // FF0000. In the last case nothing stands between the two opening tags, so no empty piece
    // appears and the count stays 1.
    for (const Case& c : cases) {
        auto pieces = Pieces(c.input);
        ASSERT_EQ(pieces.size(), 1u) << c.input;
        EXPECT_EQ(pieces[0].text, "x") << c.input;
        EXPECT_EQ(pieces[0].style.color, c.color) << c.input;
    }
    // A closing tag brings back the colour that was active before its opening: d is red again, and
    // e is back to the base white.
    auto nested = Pieces("a<color=red>b<color=blue>c</color>d</color>e");
    ASSERT_EQ(nested.size(), 5u);
    EXPECT_EQ(nested[0].style.color, core::Color::White());
    EXPECT_EQ(nested[1].style.color, kRedColor);
    EXPECT_EQ(nested[2].style.color, kBlueColor);
    EXPECT_EQ(nested[3].style.color, kRedColor);
    EXPECT_EQ(nested[4].style.color, core::Color::White());
}

// The colour closes before the underline that was opened inside it. Each closing ends its own kind
// of style, so the text after the link carries the same style as the text before it.
TEST(RichTextParserTest, LinkTagsWithClosingsOutOfOrderEndEveryStyle) {
    auto pieces =
        Pieces("See <link=\"https://example.org/privacy\"><color=blue><u>Privacy</color></u></link> now");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].text, "Privacy");
    EXPECT_EQ(pieces[1].style.link, "https://example.org/privacy");
    EXPECT_EQ(pieces[1].style.color, kBlueColor);
    EXPECT_TRUE(pieces[1].style.underline);
    EXPECT_EQ(pieces[2].text, " now");
    EXPECT_EQ(pieces[2].style, pieces[0].style);
}

TEST(RichTextParserTest, SizeVerticalOffsetAndToggles) {
    // From the base of 20: 125% is 25, +4 is 24 and 2em is 40.
    auto sizes = Pieces("<size=30>a</size><size=125%>b</size><size=+4>c</size><size=2em>d</size><size=0>e");
    ASSERT_EQ(sizes.size(), 5u);
    EXPECT_FLOAT_EQ(sizes[0].style.size, 30.0f);
    EXPECT_FLOAT_EQ(sizes[1].style.size, 25.0f);
    EXPECT_FLOAT_EQ(sizes[2].style.size, 24.0f);
    EXPECT_FLOAT_EQ(sizes[3].style.size, 40.0f);
    EXPECT_FLOAT_EQ(sizes[4].style.size, 1.0f);  // clamped, never zero

    auto offsets = Pieces("<voffset=5>a</voffset><voffset=0.5em>b</voffset>c");
    EXPECT_FLOAT_EQ(offsets[0].style.verticalOffset, 5.0f);
    EXPECT_FLOAT_EQ(offsets[1].style.verticalOffset, 10.0f);
    EXPECT_FLOAT_EQ(offsets[2].style.verticalOffset, 0.0f);

    // Bold closes while italic is still open, so c keeps italic alone.
    auto toggles = Pieces("<b>a<i>b</b>c</i><s><nobr>d</nobr></s>");
    EXPECT_TRUE(toggles[0].style.bold);
    EXPECT_TRUE(toggles[1].style.bold && toggles[1].style.italic);
    EXPECT_TRUE(!toggles[2].style.bold && toggles[2].style.italic);
    EXPECT_TRUE(toggles[3].style.strikethrough && toggles[3].style.noBreak);
}

TEST(RichTextParserTest, WhatIsNotUnderstoodStaysAsWrittenAndNeverBreaksTheText) {
    struct Case {
        const char* input;
        const char* shown;
    } cases[] = {
        {"<blink>x</blink>", "<blink>x</blink>"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x"},  // the stray closing is dropped
        {"<size=big>x", "<size=big>x"},
        {"a < b > c", "a < b > c"},
        {"1 < 2", "1 < 2"},
        {"<<b>x", "<x"},
        {"<link=\"unclosed>x", "<link=\"unclosed>x"},
        {"a</color></u></b>b", "ab"},
        {"<sprite=3>", "<sprite=3>"},
        {"<noparse><b>x</b></noparse>y", "<b>x</b>y"},
        {"<", "<"},
        {"", ""},
        {">", ">"},
    };
    // An unknown tag stays visible in both its forms, but a known closing tag with nothing to
    // close vanishes. In "<<b>x" the first bracket is plain text and the tag after it still works.
    // Inside noparse, tags are shown as written.
    for (const Case& c : cases) {
        EXPECT_EQ(Joined(c.input), c.shown) << c.input;
    }
    // With rich text off, even valid tags are shown.
    EXPECT_EQ(Joined("<b>x</b>", false), "<b>x</b>");
}

TEST(RichTextParserTest, InlineSpritesAndLineBreaks) {
    auto pieces =
        Pieces("<sprite=\"InLineSpriteSheet\" name=\"Cash\">100\r\nx<br>y<sprite name=Clock tint=1>");
    std::vector<std::string> texts;
    for (const Piece& piece : pieces) {
        texts.push_back(piece.text);
    }
    // The pair \r\n makes a single break, as does the br tag. A sprite without a sheet has an
    // empty sheet name, and its extra tint attribute does not stop it from being recognised.
    EXPECT_EQ(texts, (std::vector<std::string>{"[InLineSpriteSheet/Cash]", "100", "\n", "x", "\n", "y",
                                               "[/Clock]"}));
}

TEST(RichTextParserTest, DecodesUtf8AndReplacesBrokenBytes) {
    // FF can never occur in UTF-8, and the final C3 announces a second byte that is missing; each
    // becomes one replacement character while the text around them survives.
    auto decoded = Utf8::Decode("Let\xE2\x80\x99s \xFF!\xC3");
    EXPECT_EQ(decoded, (std::u32string{U'L', U'e', U't', U'\u2019', U's', U' ', U'\uFFFD', U'!', U'\uFFFD'}));
    // The overlong pair gives two replacements, one for each byte.
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), (std::u32string{U'\uFFFD', U'\uFFFD'}));  // overlong
    EXPECT_EQ(Utf8::Decode("\xED\xA0\x80").front(), U'\uFFFD');                   // surrogate
    EXPECT_EQ(Utf8::Encode(U"\u2019\U0001F600"), "\xE2\x80\x99\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace corvalla::platform::render::text
