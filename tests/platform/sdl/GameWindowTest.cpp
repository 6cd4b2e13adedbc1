/*
 * Drives GameWindow without a display, from SDL's event queue through the window to the engine's
 * input, pause and quit state, and from draw passes to a screenshot on disk. A test pushes events,
 * and the next RunFrame takes them in, so checks come after a frame. Other tests create windows
 * with an injected environment to see when the window falls back to headless and what reason it
 * gives.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SdlEvents.h"
#include "platform/core/Errors.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/render/Image.h"
#include "platform/sdl/DisplayProbe.h"
#include "platform/sdl/GameWindow.h"

namespace corvalla::platform::sdl {
namespace {

using core::Vector2;
using namespace testing;

// Only builds a path and creates nothing. The same name gives the same path in the next run, so a
// file left there has to be removed by the test that cares.
std::string TempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// A file that is missing or unreadable gives an empty image, so the size checks fail instead of
// the test crashing. The surface from IMG_Load belongs to this function and is freed once the
// image is made.
render::Image LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return {};
    }
    render::Image image = render::Image::FromSurface(loaded);
    SDL_FreeSurface(loaded);
    return image;
}

// A headless 100x200 window attached to an engine; events are pushed into SDL's queue (dummy
// video driver) and pumped by the next frame.
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL's queue is shared by the whole process, so events left by an earlier test would show
        // up in this one's first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        window_->Attach(engine_, device_);
    }

    engine::Input& In() { return *engine_.Input(); }

    // The order of these members matters: the log is passed to the initialisers of the window, the
    // device and the engine, which run in the order of declaration.
    std::shared_ptr<engine::MemoryLogSink> log_ = std::make_shared<engine::MemoryLogSink>();
    std::unique_ptr<GameWindow> window_ =
        GameWindow::Create({.headless = true, .width = 100, .height = 200}, log_);
    std::shared_ptr<engine::DeviceInfo> device_ =
        std::make_shared<engine::DeviceInfo>(TempFile("corvalla_window_install_id"), log_);
    engine::Engine engine_{{}, log_};
};

TEST_F(GameWindowTest, PumpedEventsBecomeTheFramesInputFromTheBottomLeft) {
    EXPECT_EQ(device_->Screen(), (engine::ScreenSize{100, 200}));
    EXPECT_EQ(window_->PreferredLoopMode(), engine::LoopMode::Headless);
    EXPECT_EQ(window_->HeadlessReason(), "") << "headless as asked";

    Push(MouseMotion(10, 20));
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    Push(Finger(SDL_FINGERDOWN, 0, 0.25f, 0.75f));
    Push(Wheel(2.0f));
    engine_.RunFrame();
    // SDL counts y from the top and the engine from the bottom: 200 - 20 = 180. The finger's
    // position is a fraction of the window, so 0.25 and 0.75 become 25 and (1 - 0.75) * 200 = 50.
    EXPECT_EQ(In().MousePosition(), (Vector2{10, 180}));
    EXPECT_TRUE(In().WasMouseButtonPressed(engine::MouseButton::Left));
    EXPECT_EQ(In().ScrollDelta(), (Vector2{0, 2}));
    ASSERT_EQ(In().TouchCount(), 1);
    EXPECT_EQ(In().GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(In().GetTouch(0).position, (Vector2{25, 50}));

    Push(Finger(SDL_FINGERMOTION, 0, 0.5f, 0.5f));
    engine_.RunFrame();
    EXPECT_EQ(In().GetTouch(0).phase, engine::TouchPhase::Moved);
    // The finger goes from (25, 50) to (50, 100), which makes the delta (25, 50).
    EXPECT_EQ(In().GetTouch(0).deltaPosition, (Vector2{25, 50}));
    EXPECT_TRUE(In().IsMouseButtonHeld(engine::MouseButton::Left));
    // Scrolling belongs to a single frame and falls back to zero, while the held button stays down
    // until an event or a loss of focus releases it.
    EXPECT_EQ(In().ScrollDelta(), Vector2{});

    Push(Finger(SDL_FINGERUP, 0, 0.5f, 0.5f));
    engine_.RunFrame();
    // An ended touch is still reported for one frame, so that game code can react to it, and is
    // gone in the next.
    EXPECT_EQ(In().GetTouch(0).phase, engine::TouchPhase::Ended);
    engine_.RunFrame();
    EXPECT_EQ(In().TouchCount(), 0);
}

TEST_F(GameWindowTest, LosingFocusOrMinimisingPausesAndComingBackResumes) {
    struct Step {
        SDL_Event event;
        bool paused;
    };
    // Each pausing event is followed by its counterpart, because the engine carries its state from
    // step to step. A pause must show in the same frame that takes in the event.
    const std::vector<Step> steps = {
        {Window(SDL_WINDOWEVENT_FOCUS_LOST), true}, {Window(SDL_WINDOWEVENT_FOCUS_GAINED), false},
        {Window(SDL_WINDOWEVENT_MINIMIZED), true},  {Window(SDL_WINDOWEVENT_RESTORED), false},
        {Window(SDL_WINDOWEVENT_HIDDEN), true},     {Window(SDL_WINDOWEVENT_SHOWN), false},
        {OfType(SDL_APP_DIDENTERBACKGROUND), true}, {OfType(SDL_APP_DIDENTERFOREGROUND), false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Push(steps[i].event);
        engine_.RunFrame();
        EXPECT_EQ(engine_.IsPaused(), steps[i].paused) << "after step " << i;
    }
    EXPECT_FALSE(engine_.HasQuit());
}

TEST_F(GameWindowTest, LosingFocusCancelsTheTouchesAndReleasesTheButtons) {
    Push(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f));
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1));
    engine_.RunFrame();
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    engine_.RunFrame();
    ASSERT_EQ(In().TouchCount(), 1);
    // No finger or button release was pushed: the window makes them up, since the real ones may go
    // elsewhere once focus is lost. The touch ends as Canceled rather than Ended, so it does not
    // pass for a finished tap.
    EXPECT_EQ(In().GetTouch(0).phase, engine::TouchPhase::Canceled);
    EXPECT_TRUE(In().WasMouseButtonReleased(engine::MouseButton::Left));
}

TEST_F(GameWindowTest, TheScreenshotAskedForIsTheLastFrameWrittenAtQuit) {
    const std::string path = TempFile("corvalla_window_screenshot.png");
    // A picture left by an earlier run would defeat the check that nothing is written before the
    // quit.
    std::filesystem::remove(path);
    window_->Renderer()->SetClearColor({0, 0, 1, 1});
    auto pass = window_->AddDrawPass(0, [](render::Renderer& r) {
        r.FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
    });
    window_->RequestScreenshotAtQuit(path);

    engine_.RunFrame();
    // The request only marks the wish; a frame that does not quit writes no file.
    EXPECT_FALSE(std::filesystem::exists(path));
    Push(Window(SDL_WINDOWEVENT_CLOSE));
    engine_.RunFrame();
    EXPECT_TRUE(engine_.HasQuit());

    render::Image image = LoadPng(path);
    std::filesystem::remove(path);
    ASSERT_EQ(image.Width(), 100);
    ASSERT_EQ(image.Height(), 200);
    // The red rectangle covers the first ten pixels each way from the image's origin, and the far
    // corner shows the blue clear colour. Components from 0 to 1 become 0 to 255.
    EXPECT_EQ(image.PixelAt(0, 0), (render::Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.PixelAt(99, 199), (render::Rgba8{0, 0, 255, 255}));
    EXPECT_TRUE(log_->Contains("Screenshot written"));
    EXPECT_EQ(window_->ScreenshotError(), "");
}

TEST_F(GameWindowTest, AScreenshotThatCannotBeWrittenKeepsWhy) {
    window_->RequestScreenshotAtQuit(TempFile("corvalla-missing-folder") + "/shot.png");
    window_->Detach();
    // Detaching settles a pending request even when there is no frame to write, and the reason
    // stays readable afterwards.
    EXPECT_EQ(window_->ScreenshotError(), "no frame was drawn");

    window_->Attach(engine_);
    window_->RequestScreenshotAtQuit(TempFile("corvalla-missing-folder") + "/shot.png");
    // A new request clears the reason of the last one. This time a frame is drawn, so the failure
    // comes from writing into a folder that does not exist.
    EXPECT_EQ(window_->ScreenshotError(), "") << "pending again";
    engine_.RunFrame();
    window_->Detach();
    EXPECT_THAT(window_->ScreenshotError(), ::testing::Not(::testing::IsEmpty()));
    EXPECT_TRUE(log_->Contains("Screenshot could not be written", engine::LogLevel::Error)) << log_->Text();
}

TEST_F(GameWindowTest, AScreenshotIsStillWrittenWhenTheWindowIsDetachedWithoutAQuit) {
    const std::string path = TempFile("corvalla_window_detach_screenshot.png");
    window_->RequestScreenshotAtQuit(path);
    engine_.RunFrame();
    // Detach writes the pending picture itself, so leaving the loop without a quit event does not
    // lose it.
    window_->Detach();
    EXPECT_EQ(LoadPng(path).Width(), 100);
    std::filesystem::remove(path);
}

TEST(GameWindowNullRendererTest, HeadlessWithoutDrawingRunsThePassesOnTheNullRendererAndRefusesScreenshots) {
    auto log = std::make_shared<engine::MemoryLogSink>();
    auto window =
        GameWindow::Create({.headless = true, .width = 30, .height = 40, .drawHeadlessFrames = false}, log);
    EXPECT_TRUE(window->IsHeadless());
    EXPECT_FALSE(window->Renderer()->DrawsFrames());
    EXPECT_EQ(window->ScreenSize(), (engine::ScreenSize{30, 40}));
    EXPECT_TRUE(log->Contains("Running headless, frames are not drawn")) << log->Text();
    engine::Engine engine({}, log);
    window->Attach(engine);
    int passes = 0;
    auto pass = window->AddDrawPass(0, [&passes](render::Renderer& r) {
        r.FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
        ++passes;
    });
    engine.RunFrames(3);
    EXPECT_EQ(passes, 3) << "the frame loop runs as when drawing";
    // One call after three frames that each drew one rectangle: the count starts again with every
    // frame, and the null renderer still keeps it.
    EXPECT_EQ(window->Renderer()->Stats().drawCalls, 1);
    // Refused at the request, where the caller can react, rather than at quit, when there would be
    // no picture to save.
    EXPECT_THROW(window->RequestScreenshotAtQuit(TempFile("corvalla_null_window.png")),
                 core::InvalidOperationError);
}

TEST(GameWindowQuitTest, SdlsQuitEventQuitsTheEngine) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    auto log = std::make_shared<engine::MemoryLogSink>();
    auto window = GameWindow::Create({.headless = true, .width = 8, .height = 8}, log);
    engine::Engine engine({}, log);
    window->Attach(engine);
    Push(OfType(SDL_QUIT));
    // RunFrame returns false in the very frame that takes in the quit event, which tells a loop to
    // stop.
    EXPECT_FALSE(engine.RunFrame());
    EXPECT_TRUE(engine.HasQuit());
}

TEST(GameWindowFallbackTest, WithoutADisplayTheWindowRunsHeadlessAndSaysWhy) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string reason;
    };
    // The test process runs with SDL_VIDEODRIVER=dummy, so a display named in DISPLAY still
    // meets SDL's dummy driver.
    const std::vector<Case> cases = {
        {{}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{{"DISPLAY", ":99"}}, "SDL's video driver is dummy"},
    };
    for (const Case& c : cases) {
        auto log = std::make_shared<engine::MemoryLogSink>();
        // Headless is not asked for here. With an empty environment the window gives up on the
        // missing variables; with DISPLAY set it gets past that check and then finds that SDL
        // itself chose the dummy driver.
        auto window = GameWindow::Create({}, log, engine::Environment::FromValues(c.environment));
        EXPECT_TRUE(window->IsHeadless());
        EXPECT_EQ(window->PreferredLoopMode(), engine::LoopMode::Headless);
        // The size the window takes when the options name none.
        EXPECT_EQ(window->ScreenSize(), (engine::ScreenSize{540, 960}));
        EXPECT_EQ(window->HeadlessReason(), c.reason);
        EXPECT_TRUE(log->Contains(c.reason, engine::LogLevel::Debug)) << log->Text();
        EXPECT_TRUE(log->Contains("frames are drawn off-screen", engine::LogLevel::Debug)) << log->Text();
    }
    auto log = std::make_shared<engine::MemoryLogSink>();
    auto window = GameWindow::Create({.drawHeadlessFrames = false}, log, engine::Environment::FromValues({}));
    EXPECT_FALSE(window->Renderer()->DrawsFrames());
    EXPECT_TRUE(log->Contains("running headless, frames are not drawn", engine::LogLevel::Debug))
        << log->Text();
}

TEST(DisplayProbeTest, TheEnvironmentTellsWhetherADisplayMayBeThere) {
    struct Case {
        std::map<std::string, std::string> environment;
        bool display;
    };
    // A driver named in SDL_VIDEODRIVER outweighs the other variables: dummy and offscreen mean no
    // display even with DISPLAY set, while kmsdrm counts as one without it.
    const std::vector<Case> cases = {
        {{}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "dummy"}}, false},
        {{{"SDL_VIDEODRIVER", "offscreen"}}, false},
        {{{"SDL_VIDEODRIVER", "kmsdrm"}}, true},
    };
    for (const Case& c : cases) {
        // An empty result means a display may be there; otherwise the text says why not. Only the
        // given values matter here, not the variables of the test process.
        auto reason = DisplayProbe::MissingDisplayReason(engine::Environment::FromValues(c.environment));
        EXPECT_EQ(!reason.has_value(), c.display) << (reason ? *reason : "display");
    }
}

}  // namespace
}  // namespace corvalla::platform::sdl
