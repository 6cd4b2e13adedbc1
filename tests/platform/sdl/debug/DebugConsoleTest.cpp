/*
 * Opens and closes the debug console by its toggle keys and checks on captured frames that it
 * draws only while open. The fixture builds a hidden window and a software renderer on SDL's dummy
 * driver and puts the console on top of both, so they must be created in that order. All of it is
 * compiled only into debug builds.
 */
#include <gtest/gtest.h>

#ifdef CORVALLA_DEBUG_BUILD

#include <memory>
#include <string>

#include "../SdlEvents.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/VideoSubsystem.h"
#include "platform/sdl/debug/DebugConsole.h"

namespace corvalla::platform::sdl::debug {
namespace {

using namespace sdl::testing;

// A window of SDL's dummy driver, drawn by the software renderer.
class DebugConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        video_ = VideoSubsystem::Start(true, error);
        // A failed assertion here skips the test body, but TearDown still runs, so it has to cope
        // with members that were never set.
        ASSERT_TRUE(video_) << error;
        window_ = SDL_CreateWindow("console", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = render::Renderer::CreateForWindow(window_, {.vsync = false, .software = true});
        console_ = DebugConsole::Create(window_, renderer_->Native(), options_, errors_);
        ASSERT_TRUE(console_);
    }
    void TearDown() override {
        // Taken down in reverse order: the console was created from the renderer and the window,
        // and the renderer from the window. The video subsystem goes last, with the fixture's
        // members.
        console_.reset();
        renderer_.reset();
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
    }

    // How many pixels of the frame differ from the clear colour.
    int DrawnPixels() {
        // Draws a whole frame holding nothing but the console, so each pixel that is not opaque
        // black comes from it. A closed console therefore counts 0.
        renderer_->BeginFrame();
        console_->Draw();
        renderer_->EndFrame();
        render::Image frame = renderer_->CaptureFrame();
        int drawn = 0;
        for (const render::Rgba8& pixel : frame.Pixels()) {
            drawn += pixel != render::Rgba8{0, 0, 0, 255} ? 1 : 0;
        }
        return drawn;
    }

    std::unique_ptr<VideoSubsystem> video_;
    SDL_Window* window_ = nullptr;
    std::shared_ptr<render::Renderer> renderer_;
    std::shared_ptr<engine::debug::DebugOptions> options_ =
        std::make_shared<engine::debug::DebugOptions>(true);
    std::shared_ptr<engine::MemoryLogSink> log_ = std::make_shared<engine::MemoryLogSink>();
    std::shared_ptr<engine::ErrorBoundary> errors_ = std::make_shared<engine::ErrorBoundary>(log_);
    std::unique_ptr<DebugConsole> console_;
};

TEST_F(DebugConsoleTest, TheToggleKeysOpenAndCloseItOverTheGame) {
    auto cash = options_->AddContainer("Cash");
    cash->AddLabel([] { return std::string("9000000"); });
    cash->AddButton("Give me cash", [] {});

    EXPECT_EQ(DrawnPixels(), 0);
    // A false result means the event was not used up and should go on to the game, even though it
    // opened the console.
    EXPECT_FALSE(console_->Intercept(Key(SDL_KEYDOWN, SDL_SCANCODE_F1)));  // the game sees the key too
    EXPECT_TRUE(console_->IsOpen());
    // The frame has 320 * 240 = 76800 pixels; the low bound proves that a panel is there without
    // depending on its exact look.
    EXPECT_GT(DrawnPixels(), 1000);
    EXPECT_GT(DrawnPixels(), 1000);  // later frames draw as well

    // The other toggle key closes what F1 opened, so both act on the same state.
    console_->Intercept(Key(SDL_KEYDOWN, SDL_SCANCODE_GRAVE));
    EXPECT_FALSE(console_->IsOpen());
    EXPECT_EQ(DrawnPixels(), 0);
}

}  // namespace
}  // namespace corvalla::platform::sdl::debug

#endif
