/*
 * Draws the loading screen with a headless renderer and checks it by pixel colour as well as by
 * the view's own values. The fixture loads the UI atlas and joins renderer, text and UI system;
 * each test creates a view on that UI, changes it and calls Frame() for a new picture. Rectangles
 * measure y from the bottom and captured pixels from the top, so lookups through a rectangle flip
 * y.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/TextureCache.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/ui/UiSystem.h"
#include "shell/loading/LoadingScreenView.h"

namespace corvalla::shell::loading {
namespace {

namespace render = platform::render;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Alpha takes no part, so the 255 in the expected colours is not checked. By default a red of 246
// matches 240 to 252.
bool Near(render::Rgba8 actual, render::Rgba8 expected, int tolerance = 6) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

class LoadingScreenViewTest : public testing::Test {
protected:
    LoadingScreenViewTest() {
        atlases_.Add(render::SpriteAtlasLoader::Load(
            textures_, std::string(CORVALLA_SOURCE_DIR) + "/data/art/ui/Ui.atlas.json"));
        ui_.SetScreenSize({kWidth, kHeight});
    }

    render::Image Frame() {
        renderer_->BeginFrame();
        ui_.Draw(*renderer_);
        renderer_->EndFrame();
        return renderer_->CaptureFrame();
    }

    // The pixel at the centre of a screen rectangle's fraction (fx, fy), y up.
    static render::Rgba8 At(const render::Image& frame, render::RectF rect, float fx, float fy) {
        int x = static_cast<int>(rect.x + rect.width * fx);
        int y = static_cast<int>(rect.y + rect.height * fy);
        // For the whole screen, (0.02, 0.7) gives x = 10 and y = 672 from the bottom, which is row
        // 960 - 1 - 672 = 287 from the top.
        return frame.PixelAt(x, kHeight - 1 - y);
    }

    // Members are built in this order: the renderer has to exist before the texture cache and UI
    // system that take it, and the fonts before the layouter and text renderer.
    std::shared_ptr<render::Renderer> renderer_ = render::Renderer::CreateHeadless(kWidth, kHeight);
    render::TextureCache textures_{renderer_};
    render::SpriteAtlasRegistry atlases_;
    std::shared_ptr<render::text::FontLibrary> fonts_ = std::make_shared<render::text::FontLibrary>();
    std::shared_ptr<render::text::TextLayouter> layouter_ = std::make_shared<render::text::TextLayouter>(fonts_);
    platform::ui::UiSystem ui_{std::make_shared<render::text::TextRenderer>(renderer_, fonts_)};
};

TEST_F(LoadingScreenViewTest, HalfwayScreenshotShowsBackdropFilledHalfAndTitle) {
    auto view = LoadingScreenView::Create(ui_, atlases_, layouter_);
    view->SetProgress(0.5);
    ui_.Update(0.3f);  // the dots move on
    render::Image frame = Frame();
    renderer_->SaveScreenshot("/tmp/corvalla_loading_screen.png");

    // The cream backdrop shows between the title and the top band.
    render::RectF screen{0, 0, kWidth, kHeight};
    EXPECT_TRUE(Near(At(frame, screen, 0.02f, 0.7f), {246, 231, 200, 255}));

    // Left half of the bar filled with the fill's colour, right half not.
    render::RectF fill = view->Fill()->ScreenRect();
    // ScreenRect() spans the whole bar whatever the progress. Sampling at a quarter and three
    // quarters keeps both points well away from the edge at one half.
    render::Rgba8 filled = At(frame, fill, 0.25f, 0.5f);
    render::Rgba8 empty = At(frame, fill, 0.75f, 0.5f);
    EXPECT_GT(filled.r, 180);
    EXPECT_GT(filled.g, 120);
    EXPECT_LT(filled.b, 110) << "mustard fill";
    EXPECT_FALSE(Near(filled, empty, 30));

    // The title's dark letters stand inside its rectangle.
    render::RectF title = view->Title()->ScreenRect();
    int ink = 0;
    for (int y = static_cast<int>(title.y); y < static_cast<int>(title.y + title.height); ++y) {
        for (int x = static_cast<int>(title.x); x < static_cast<int>(title.x + title.width); ++x) {
            render::Rgba8 p = frame.PixelAt(x, kHeight - 1 - y);
            // The cream backdrop, red 246 and green 231, fails both limits and is not counted.
            ink += (p.r < 140 && p.g < 100) ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 500);
}

TEST_F(LoadingScreenViewTest, ProgressClampsAndHidingOrDestroyingClearsTheScreen) {
    auto view = LoadingScreenView::Create(ui_, atlases_, layouter_);
    // NaN falls to 0 rather than being kept, and the drawn fill must follow the clamped value, not
    // the given one.
    for (auto [given, expected] : {std::pair{-1.0, 0.0}, {2.0, 1.0}, {std::nan(""), 0.0}, {0.25, 0.25}}) {
        view->SetProgress(given);
        EXPECT_DOUBLE_EQ(view->Progress(), expected);
        EXPECT_FLOAT_EQ(view->Fill()->FillAmount(), static_cast<float>(expected));
    }
    // With black behind the view, a black pixel means that nothing was drawn there.
    renderer_->SetClearColor(platform::core::Color::Black());
    view->SetVisible(false);
    EXPECT_TRUE(Near(Frame().PixelAt(10, 10), {0, 0, 0, 255}));
    view->SetVisible(true);
    EXPECT_TRUE(Near(Frame().PixelAt(10, 480), {246, 231, 200, 255}));
    view->Destroy();
    view->Destroy();
    EXPECT_TRUE(ui_.Canvases().empty());
    EXPECT_TRUE(Near(Frame().PixelAt(10, 480), {0, 0, 0, 255}));
}

TEST_F(LoadingScreenViewTest, DrawsPlainColoursWithoutTheUiAtlas) {
    render::SpriteAtlasRegistry none;
    auto view = LoadingScreenView::Create(ui_, none, layouter_);
    // A full bar puts the sample at 0.9 inside the filled part.
    view->SetProgress(1.0);
    render::Image frame = Frame();
    EXPECT_TRUE(Near(At(frame, view->Fill()->ScreenRect(), 0.9f, 0.5f), {226, 170, 58, 255}));
}

}  // namespace
}  // namespace corvalla::shell::loading
