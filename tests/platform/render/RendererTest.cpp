/*
 * Exercises the renderer's contract on its three kinds: headless, null and window-backed. Drawing
 * and clipping belong between BeginFrame and EndFrame, while captures and screenshots are taken
 * after the frame has ended. Misuse is reported by exceptions, but a screenshot that cannot be
 * written returns false. The null renderer is held to the same checks although it produces no
 * picture.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "platform/core/Errors.h"

namespace corvalla::platform::render {
namespace {

using testing::ColorNear;
using testing::kBlack;
using testing::kRed;

TEST(RendererTest, ClearsToTheClearColourAndSavesTheLastFrameAsPng) {
    // Width and height differ so that swapping them would show in the loaded picture.
    auto renderer = Renderer::CreateHeadless(16, 8);
    renderer->SetClearColor({1.0f, 0.0f, 0.0f, 1.0f});
    renderer->BeginFrame();
    renderer->EndFrame();
    // The frame is kept after it ended: a screenshot taken later still sees it.
    std::string path = (std::filesystem::temp_directory_path() / "corvalla_render_screenshot.png").string();
    ASSERT_TRUE(renderer->SaveScreenshot(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    Image image = Image::FromSurface(loaded);
    // The image is still read after this, so it has to hold its own copy of the pixels.
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    EXPECT_EQ(image.Width(), 16);
    EXPECT_EQ(image.Height(), 8);
    EXPECT_TRUE(ColorNear(image.PixelAt(0, 0), kRed));
    EXPECT_TRUE(ColorNear(image.PixelAt(15, 7), kRed));
}

TEST(RendererTest, ScreenshotToAnUnwritablePathReportsFailure) {
    auto renderer = Renderer::CreateHeadless(4, 4);
    renderer->BeginFrame();
    renderer->EndFrame();
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-folder/shot.png"));
}

TEST(RendererTest, FrameMisuseThrows) {
    auto renderer = Renderer::CreateHeadless(4, 4);
    EXPECT_THROW(renderer->FillRect({0, 0, 1, 1}, core::Color::White()), core::InvalidOperationError);
    EXPECT_THROW(renderer->EndFrame(), core::InvalidOperationError);
    renderer->BeginFrame();
    EXPECT_THROW(renderer->BeginFrame(), core::InvalidOperationError);
    // The frame is open here, but no clip rectangle has been pushed, so there is nothing to pop.
    EXPECT_THROW(renderer->PopClipRect(), core::InvalidOperationError);
    // Succeeds because the refused calls above left the frame open and usable.
    renderer->EndFrame();
    EXPECT_THROW(Renderer::CreateHeadless(0, 4), core::ArgumentOutOfRangeError);
    EXPECT_THROW(Renderer::CreateForWindow(nullptr), core::ArgumentNullError);
}

TEST(RendererTest, NestedClipRectanglesIntersect) {
    auto renderer = Renderer::CreateHeadless(16, 16);
    renderer->BeginFrame();
    renderer->PushClipRect({0, 0, 8, 8});
    // The two rectangles share only 4..8 both ways. Of the probes, (5, 5) is in both, (2, 2) in
    // the first alone and (10, 10) in the second alone, so red at either of the last two would
    // mean a clip was ignored.
    renderer->PushClipRect({4, 4, 8, 8});
    renderer->FillRect({0, 0, 16, 16}, {1, 0, 0, 1});
    renderer->PopClipRect();
    renderer->PopClipRect();
    renderer->EndFrame();
    Image frame = renderer->CaptureFrame();
    EXPECT_TRUE(ColorNear(frame.PixelAt(5, 5), kRed));
    EXPECT_TRUE(ColorNear(frame.PixelAt(2, 2), kBlack));
    EXPECT_TRUE(ColorNear(frame.PixelAt(10, 10), kBlack));
}

TEST(RendererTest, TextureThatOutlivesItsRendererIsReleasedSafely) {
    auto renderer = Renderer::CreateHeadless(4, 4);
    std::vector<Rgba8> pixels(4, Rgba8{1, 2, 3, 255});
    std::shared_ptr<Texture> texture = renderer->CreateTexture(2, 2, pixels, "orphan");
    ASSERT_NE(texture->Native(), nullptr);
    renderer.reset();
    // SDL destroys a renderer's textures together with it, so the wrapper must drop its pointer at
    // that moment. Destroying the texture again later would touch freed memory.
    EXPECT_EQ(texture->Native(), nullptr);
    texture.reset();  // must not free the texture a second time
}

TEST(RendererTest, TheNullRendererTakesEveryCallChecksItAlikeAndDrawsNothing) {
    auto renderer = Renderer::CreateNull(16, 8);
    EXPECT_FALSE(renderer->DrawsFrames());
    EXPECT_TRUE(renderer->IsHeadless());
    EXPECT_EQ(renderer->Native(), nullptr);
    EXPECT_EQ(renderer->Width(), 16);
    EXPECT_EQ(renderer->Height(), 8);
    EXPECT_TRUE(Renderer::CreateHeadless(4, 4)->DrawsFrames());

    // Textures keep their sizes (layout reads them) with nothing behind them.
    std::vector<Rgba8> pixels(6, Rgba8{1, 2, 3, 255});
    auto texture = renderer->CreateTexture(3, 2, pixels, "art");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Native(), nullptr);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 7, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    auto fromSurface = renderer->CreateTexture(surface, "glyphs");
    auto blank = renderer->CreateBlankTexture(8, 8, "page");
    // The region has the surface's own size, 5 x 7, and fits inside the 8 x 8 page.
    renderer->UpdateTexture(*blank, {0, 0, 5, 7}, surface);
    // The surface still belongs to the test after both calls, so it is freed here; the sizes read
    // below come from the textures.
    SDL_FreeSurface(surface);
    EXPECT_EQ(fromSurface->Width(), 5);
    EXPECT_EQ(fromSurface->Height(), 7);
    EXPECT_EQ(blank->Width(), 8);

    // The same misuse throws as on a drawing renderer.
    EXPECT_THROW(renderer->FillRect({0, 0, 1, 1}, core::Color::White()), core::InvalidOperationError);
    EXPECT_THROW(renderer->EndFrame(), core::InvalidOperationError);
    // Six pixels are passed where a 2 x 2 texture needs four, so too many are refused as well.
    EXPECT_THROW(renderer->CreateTexture(2, 2, pixels, "short"), core::ArgumentError);
    EXPECT_THROW(renderer->CreateTexture(nullptr, "none"), core::ArgumentNullError);
    EXPECT_THROW(Renderer::CreateNull(16, 0), core::ArgumentOutOfRangeError);
    renderer->BeginFrame();
    EXPECT_THROW(renderer->BeginFrame(), core::InvalidOperationError);
    EXPECT_THROW(renderer->PopClipRect(), core::InvalidOperationError);
    renderer->PushClipRect({0, 0, 8, 8});
    renderer->FillRect({0, 0, 16, 16}, {1, 0, 0, 1});
    renderer->DrawTexture(*texture, {0, 0, 3, 2}, {1, 1, 3, 2});
    const std::vector<Vertex> triangle{{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                       {{4, 0}, {255, 255, 255, 255}, {1, 0}},
                                       {{0, 4}, {255, 255, 255, 255}, {0, 1}}};
    renderer->DrawGeometry(texture.get(), triangle, {});
    renderer->PopClipRect();
    // The fill, the texture and the geometry count as one call each; pushing and popping the clip
    // adds nothing.
    EXPECT_EQ(renderer->Stats().drawCalls, 3);
    renderer->EndFrame();

    EXPECT_TRUE(renderer->CaptureFrame().IsEmpty());
    const std::string path =
        (std::filesystem::temp_directory_path() / "corvalla_null_screenshot.png").string();
    // Removes a file an earlier run may have left, so that the check for its absence below speaks
    // for this call.
    std::filesystem::remove(path);
    EXPECT_FALSE(renderer->SaveScreenshot(path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(RendererTest, WindowFramesAreCapturedAfterPresenting) {
    // A machine without a usable video driver skips the test instead of failing it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        GTEST_SKIP() << "no video driver: " << SDL_GetError();
    }
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 32, 24, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner scope releases the renderer before the window it draws to is destroyed.
        RendererOptions options;
        // Presenting then need not wait for a display refresh.
        options.vsync = false;
        auto renderer = Renderer::CreateForWindow(window, options);
        renderer->SetClearColor({0, 0, 1, 1});
        renderer->BeginFrame();
        renderer->FillRect({0, 0, 8, 8}, {1, 0, 0, 1});
        renderer->EndFrame();
        Image frame = renderer->CaptureFrame();
        ASSERT_EQ(frame.Width(), 32);
        ASSERT_EQ(frame.Height(), 24);
        // The red square covers 0..8, so (2, 2) shows the fill and (20, 20) the clear colour.
        EXPECT_TRUE(ColorNear(frame.PixelAt(2, 2), kRed));
        EXPECT_TRUE(ColorNear(frame.PixelAt(20, 20), testing::kBlue));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace corvalla::platform::render
