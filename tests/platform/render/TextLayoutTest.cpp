/*
 * Checks where the layouter puts lines, runs, links and inline sprites, without comparing any
 * pixels. Each test lays out a marked-up string with the shared settings and reads the positions
 * from the resulting layout. Expected positions are mostly not written as numbers but measured
 * with the same fonts, through WidthOf, PenAfter and LineSkip, so the tests don't depend on the
 * exact glyph widths. Tests that need a box set its width in settings_ first; the measuring
 * helpers work on a copy and leave it alone.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/TextureCache.h"
#include "platform/render/text/TextLayouter.h"

namespace corvalla::platform::render::text {
namespace {

using render::testing::DataPath;

class TextLayoutTest : public ::testing::Test {
protected:
    // The members declared below are already built when this body runs, so textures_ and fonts_
    // can be used. The layouter is made here because it needs a registry that already holds the
    // sheet.
    TextLayoutTest() {
        auto registry = std::make_shared<SpriteAtlasRegistry>();
        registry->Add(SpriteAtlasLoader::Load(textures_, DataPath("InLineSpriteSheet.atlas.json")));
        layouter_ = std::make_shared<TextLayouter>(fonts_, registry);
        settings_.fontSize = 20.0f;
    }

    // The width of a plain one-line text at the test size.
    float WidthOf(std::string_view text) {
        // A copy, because tests call this while they are setting up the box in settings_. Width 0
        // turns wrapping off, so there is one line to measure, and tags would be measured as plain
        // characters.
        TextLayoutSettings plain = settings_;
        plain.width = 0.0f;
        plain.richText = false;
        return layouter_->Layout(text, plain).Lines().at(0).width;
    }

    // Where the pen stands after a text, trailing spaces included.
    float PenAfter(std::string_view text) {
        TextLayoutSettings plain = settings_;
        plain.width = 0.0f;
        plain.richText = false;
        // A line's width leaves out trailing spaces, so a visible mark is added and its x read:
        // for "Pay " that is the place right after the space.
        TextLayout layout = layouter_->Layout(std::string(text) + "|", plain);
        return layout.Runs().back().glyphs.back().x;
    }

    // Breaks made by wrapping show up in the plain text as newlines just like written ones.
    // "ab\ncd" gives "ab" and "cd"; a text ending in a newline gives a last, empty line.
    std::vector<std::string> LinesOf(const TextLayout& layout) {
        std::vector<std::string> lines;
        std::string all = layout.PlainText();
        size_t start = 0;
        for (size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(all.substr(start, end - start));
        }
        lines.push_back(all.substr(start));
        return lines;
    }

    int LineSkip(int size) { return fonts_->Get(FontStyle::Regular, size)->Metrics().lineSkip; }

    // Members are built in the order they are declared, so the renderer has to stand before the
    // texture cache that takes it.
    std::shared_ptr<Renderer> renderer_ = Renderer::CreateHeadless(8, 8);
    TextureCache textures_{renderer_};
    std::shared_ptr<FontLibrary> fonts_ = std::make_shared<FontLibrary>();
    std::shared_ptr<TextLayouter> layouter_;
    TextLayoutSettings settings_;
};

TEST_F(TextLayoutTest, WrapsAtTheLastSpaceThatFitsAndDropsTheSpaceAtTheBreak) {
    // Two spare pixels let the three words fit without room for another word after them.
    settings_.width = WidthOf("one two three") + 2.0f;
    TextLayout layout = layouter_->Layout("one two three four five", settings_);
    EXPECT_EQ(LinesOf(layout), (std::vector<std::string>{"one two three", "four five"}));
    // The space at the break is not part of the line's width.
    EXPECT_FLOAT_EQ(layout.Lines()[0].width, WidthOf("one two three"));
    EXPECT_FLOAT_EQ(layout.Lines()[1].left, 0.0f);

    // Just one pixel too narrow moves "three" down.
    settings_.width = WidthOf("one two three") - 1.0f;
    EXPECT_EQ(LinesOf(layouter_->Layout("one two three four five", settings_)),
              (std::vector<std::string>{"one two", "three four", "five"}));

    // Without wrapping (or without a width) the text stays on one line.
    settings_.wordWrap = false;
    EXPECT_EQ(layouter_->Layout("one two three four five", settings_).Lines().size(), 1u);
}

TEST_F(TextLayoutTest, NoBreakSpansMoveDownWholeAndAreNeverSplit) {
    // The box has room for "aa bb", so a layouter that broke inside the span would leave "bb" on
    // the first line. Finding "aa" alone there shows that the span moved as one.
    settings_.width = WidthOf("aa bb") + 1.0f;
    TextLayout layout = layouter_->Layout("aa <nobr>bb cc dd</nobr> ee", settings_);
    EXPECT_EQ(LinesOf(layout), (std::vector<std::string>{"aa", "bb cc dd", "ee"}));
    EXPECT_GT(layout.Lines()[1].width, settings_.width);  // runs past the edge rather than break

    // The staff-quit notice: two no-break lines stay two lines however narrow the box.
    settings_.width = 60.0f;
    // At 60 pixels neither sentence fits, yet the written newline is the one place where the text
    // breaks.
    TextLayout notice = layouter_->Layout(
        "<nobr>You were unable to pay some salaries.</nobr>\n<nobr>The affected staff have to quit:</nobr>",
        settings_);
    EXPECT_EQ(LinesOf(notice), (std::vector<std::string>{"You were unable to pay some salaries.",
                                                         "The affected staff have to quit:"}));
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxIsSplitBetweenCharacters) {
    settings_.width = WidthOf("abcd") + 1.0f;
    TextLayout layout = layouter_->Layout("abcdefghij", settings_);
    std::vector<std::string> lines = LinesOf(layout);
    // The number of characters on a line depends on their widths, so only a lower bound is asked
    // for: ten letters in a box made for about four. The joined lines must give the word back with
    // nothing lost or added.
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        joined += lines[i];
        EXPECT_LE(layout.Lines()[i].width, settings_.width);
        EXPECT_FALSE(lines[i].empty());
    }
    EXPECT_EQ(joined, "abcdefghij");
}

TEST_F(TextLayoutTest, LineBreaksStackLinesOneLineHeightApart) {
    // Three newlines make four lines: "a", an empty one, "b" and the empty one after the last
    // newline. The empty lines are as high as the others.
    TextLayout layout = layouter_->Layout("a\n\nb\n", settings_);
    ASSERT_EQ(layout.Lines().size(), 4u);
    float skip = static_cast<float>(LineSkip(20));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(layout.Lines()[i].top, skip * static_cast<float>(i));
        EXPECT_FLOAT_EQ(layout.Lines()[i].height, skip);
    }
    EXPECT_FLOAT_EQ(layout.BoxSize().y, 4 * skip);
}

TEST_F(TextLayoutTest, LinksAreFoundUnderAPointOnEveryLineTheyCover) {
    // The colour and underline tags close in the order they were opened instead of nested. The
    // link must still come out as one rectangle.
    TextLayout layout = layouter_->Layout(
        "Read our <link=\"privacy\"><color=blue><u>privacy policy</color></u></link> now", settings_);
    std::vector<RectF> bounds = layout.LinkBounds("privacy");
    ASSERT_EQ(bounds.size(), 1u);
    EXPECT_FLOAT_EQ(bounds[0].x, PenAfter("Read our "));
    EXPECT_FLOAT_EQ(bounds[0].width, WidthOf("privacy policy"));
    core::Vector2 centre{bounds[0].x + bounds[0].width / 2, bounds[0].y + bounds[0].height / 2};
    EXPECT_EQ(layout.LinkAt(centre), "privacy");
    EXPECT_EQ(layout.LinkAt({2.0f, centre.y}), std::nullopt);                       // over "Read"
    EXPECT_EQ(layout.LinkAt({bounds[0].Right() + 5.0f, centre.y}), std::nullopt);   // over "now"
    EXPECT_EQ(layout.LinkAt({centre.x, bounds[0].Bottom() + 1.0f}), std::nullopt);  // below the line

    // The box ends right after "privacy", so the link is cut in two and gets one rectangle on each
    // line.
    settings_.width = WidthOf("Read our privacy") + 1.0f;
    TextLayout wrapped = layouter_->Layout("Read our <link=\"privacy\">privacy policy</link> now", settings_);
    std::vector<RectF> parts = wrapped.LinkBounds("privacy");
    ASSERT_EQ(parts.size(), 2u);
    for (const RectF& part : parts) {
        // One pixel in from the left edge is inside the part however short its word is.
        EXPECT_EQ(wrapped.LinkAt({part.x + 1.0f, part.y + part.height / 2}), "privacy");
    }
}

TEST_F(TextLayoutTest, InlineSpritesAreAsHighAsTheLineAndKeepTheirAspect) {
    TextLayout layout = layouter_->Layout(
        "Pay <sprite=\"InLineSpriteSheet\" name=\"Cash\">100 <sprite name=\"Wide\"> "
        "<size=40><sprite name=\"Cash\"></size>",
        settings_);
    // These point at the runs inside the layout, so the layout has to outlive them.
    std::vector<const LayoutRun*> sprites;
    for (const LayoutRun& run : layout.Runs()) {
        if (run.kind == LayoutRunKind::Sprite) {
            sprites.push_back(&run);
        }
    }
    ASSERT_EQ(sprites.size(), 3u);
    float small = static_cast<float>(LineSkip(20));
    float large = static_cast<float>(LineSkip(40));
    EXPECT_FLOAT_EQ(sprites[0]->spriteRect.height, small);
    // The Cash art is square, so its width equals the line height. Wide is twice as wide as high
    // and takes two line heights.
    EXPECT_FLOAT_EQ(sprites[0]->spriteRect.width, small);
    EXPECT_FLOAT_EQ(sprites[0]->spriteRect.x, PenAfter("Pay "));
    EXPECT_FLOAT_EQ(sprites[1]->spriteRect.width, 2.0f * small);
    EXPECT_FLOAT_EQ(sprites[2]->spriteRect.height, large);
    // The big sprite makes the line as high as its size's line; it sits within that line.
    const LayoutLine& line = layout.Lines().at(0);
    EXPECT_FLOAT_EQ(line.height, large);
    EXPECT_GE(sprites[2]->spriteRect.y, line.top);
    EXPECT_LE(sprites[2]->spriteRect.Bottom(), line.top + line.height);
    // The text after the first sprite starts right after it.
    EXPECT_EQ(layout.Runs().at(2).Text(), "100 ");
    // Run 0 is "Pay ", run 1 the sprite and run 2 this text, so it starts one sprite width after
    // the pen position that followed "Pay ".
    EXPECT_FLOAT_EQ(layout.Runs().at(2).bounds.x, PenAfter("Pay ") + small);
}

TEST_F(TextLayoutTest, AMissingSpriteIsLeftOutAndTheTextGoesOn) {
    // "Cash" does exist in the loaded sheet, but the second tag asks for it in an unknown one. A
    // named sheet is binding: the sprite is not taken from another.
    TextLayout layout =
        layouter_->Layout("a<sprite name=\"Nope\">b<sprite=\"NoSheet\" name=\"Cash\">c", settings_);
    EXPECT_EQ(layout.PlainText(), "abc");
    for (const LayoutRun& run : layout.Runs()) {
        EXPECT_EQ(run.kind, LayoutRunKind::Text);
    }
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    settings_.width = 300.0f;
    settings_.height = 100.0f;
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float left;
        float top;
    };
    // Left and top are derived from the measured size. The middle is rounded to whole pixels: a
    // text 45 wide in the 300 box has (300 - 45) / 2 = 127.5 to its left and starts at 128.
    float w = WidthOf("hello");
    float h = static_cast<float>(LineSkip(20));
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0.0f, 0.0f},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, std::round((300 - w) / 2),
         std::round((100 - h) / 2)},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 300 - w, 100 - h},
    };
    for (const Case& c : cases) {
        settings_.horizontal = c.horizontal;
        settings_.vertical = c.vertical;
        TextLayout layout = layouter_->Layout("hello  ", settings_);  // trailing spaces do not count
        EXPECT_FLOAT_EQ(layout.Lines()[0].left, c.left);
        EXPECT_FLOAT_EQ(layout.Lines()[0].top, c.top);
        EXPECT_FLOAT_EQ(layout.Runs()[0].bounds.x, c.left);
    }
}

TEST_F(TextLayoutTest, VerticalOffsetRaisesTheRunWithoutMovingTheLine) {
    TextLayout layout = layouter_->Layout("a<voffset=6>b</voffset>", settings_);
    ASSERT_EQ(layout.Runs().size(), 2u);
    // Layout y grows downwards, so raising the run by 6 makes its baseline 6 smaller. The line
    // keeps the baseline of the text that was not raised.
    EXPECT_FLOAT_EQ(layout.Runs()[1].baseline, layout.Runs()[0].baseline - 6.0f);
    EXPECT_FLOAT_EQ(layout.Runs()[0].baseline, layout.Lines()[0].baseline);
}

}  // namespace
}  // namespace corvalla::platform::render::text
