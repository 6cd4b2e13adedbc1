/*
 * Draws finished text layouts into a small headless frame and reads single pixels back. The
 * layouter decides where glyphs, underlines and sprites go, and each test takes its sample points
 * from the layout's own runs, so the two sides are checked against each other. The last test
 * counts glyph pages and draw calls instead of looking at colours.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/TextureCache.h"
#include "platform/render/text/RichTextBlock.h"
#include "platform/render/text/TextRenderer.h"

namespace corvalla::platform::render::text {
namespace {

using render::testing::ColorNear;
using render::testing::DataPath;

class TextRendererTest : public ::testing::Test {
protected:
    TextRendererTest() {
        auto registry = std::make_shared<SpriteAtlasRegistry>();
        registry->Add(SpriteAtlasLoader::Load(textures_, DataPath("InLineSpriteSheet.atlas.json")));
        layouter_ = std::make_shared<TextLayouter>(fonts_, registry);
        settings_.fontSize = 20.0f;
    }

    // The frame is captured after EndFrame, when the text drawn between the two calls is complete.
    Image Draw(const TextLayout& layout, core::Vector2 origin, TextDrawOptions options = {}) {
        renderer_->BeginFrame();
        text_.Draw(layout, origin, options);
        renderer_->EndFrame();
        return renderer_->CaptureFrame();
    }

    std::shared_ptr<Renderer> renderer_ = Renderer::CreateHeadless(200, 60);
    TextureCache textures_{renderer_};
    std::shared_ptr<FontLibrary> fonts_ = std::make_shared<FontLibrary>();
    std::shared_ptr<TextLayouter> layouter_;
    // The renderer shares the font library with the layouter, so glyphs are drawn from the same
    // fonts they were measured with.
    TextRenderer text_{renderer_, fonts_};
    TextLayoutSettings settings_;
};

TEST_F(TextRendererTest, GlyphsAreDrawnInTheirRunsColourWhereTheLayoutPutsThem) {
    // U+2588 is the full block, which fills its cell, so a point inside the run is sure to hit ink
    // rather than a gap in a letter.
    TextLayout layout = layouter_->Layout("<color=#FF0000>\u2588\u2588</color>", settings_);
    const LayoutRun& run = layout.Runs().at(0);
    core::Vector2 origin{10, 10};
    int x = static_cast<int>(origin.x + run.bounds.x + run.bounds.width / 2);
    // Run positions are relative to the layout, so the drawing origin is added. Four pixels above
    // the baseline is within the block.
    int y = static_cast<int>(origin.y + run.baseline - 4);
    Image frame = Draw(layout, origin);
    EXPECT_TRUE(ColorNear(frame.PixelAt(x, y), render::testing::kRed));
    EXPECT_TRUE(ColorNear(frame.PixelAt(5, 5), render::testing::kBlack));

    // A fully transparent tint draws nothing.
    TextDrawOptions invisible;
    invisible.tint = {1, 1, 1, 0};
    Image faded = Draw(layout, origin, invisible);
    EXPECT_TRUE(ColorNear(faded.PixelAt(x, y), render::testing::kBlack));
}

TEST_F(TextRendererTest, UnderlineRunsBeneathTheSpacesToo) {
    TextLayout layout = layouter_->Layout("<u><color=#00FF00>a      b</color></u>", settings_);
    const LayoutRun& run = layout.Runs().at(0);
    // The middle of the run falls in the wide gap between the letters, so green there can come
    // from the underline alone, and the point five pixels higher must stay black.
    int middle = static_cast<int>(run.bounds.x + run.bounds.width / 2);
    int underline = static_cast<int>(run.baseline + 2.0f);
    Image frame = Draw(layout, {0, 0});
    EXPECT_TRUE(ColorNear(frame.PixelAt(middle, underline), render::testing::kGreen));
    EXPECT_TRUE(ColorNear(frame.PixelAt(middle, underline - 5), render::testing::kBlack));
}

TEST_F(TextRendererTest, InlineSpritesDrawTheirArt) {
    TextLayout layout = layouter_->Layout("Pay <sprite name=\"Cash\">", settings_);
    const LayoutRun& sprite = layout.Runs().back();
    ASSERT_EQ(sprite.kind, LayoutRunKind::Sprite);
    Image frame = Draw(layout, {0, 0});
    int x = static_cast<int>(sprite.spriteRect.x + sprite.spriteRect.width / 2);
    int y = static_cast<int>(sprite.spriteRect.y + sprite.spriteRect.height / 2);
    EXPECT_TRUE(ColorNear(frame.PixelAt(x, y), Rgba8{255, 204, 0, 255}));
}

TEST_F(TextRendererTest, GlyphsAreRenderedOnceAndSharedByEveryLabelOfTheirSize) {
    RichTextBlock label(layouter_);
    label.SetSettings(settings_);
    label.SetText("Total Salaries: 1,250");
    renderer_->BeginFrame();
    for (int i = 0; i < 50; ++i) {
        // The labels take turns at y 0, 20 and 40, all within the 60 pixel high frame.
        label.Draw(text_, {0, static_cast<float>(i % 3) * 20});
    }
    renderer_->EndFrame();
    EXPECT_EQ(text_.GlyphPageCount(), 1u);
    int drawCalls = renderer_->Stats().drawCalls;
    EXPECT_EQ(drawCalls, 50);  // one batch per label

    // The label has already been laid out and drawn with its old text, so Layout must now give a
    // new result and not the earlier one.
    label.SetText("Salary: 90");
    EXPECT_EQ(label.Layout().PlainText(), "Salary: 90");
}

}  // namespace
}  // namespace corvalla::platform::render::text
