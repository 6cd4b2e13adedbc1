/*
 * Opens a window with a renderer, or falls back to headless running when the display, SDL's video,
 * the window or its renderer cannot be had. Attach connects it to one engine at a time through
 * hooks: one pumps events and reports size changes, another draws the passes with the debug
 * console on top. Detach takes this apart again, also from the destructor. A requested screenshot
 * is written at quit or on detaching, whichever comes first.
 */
#include "platform/sdl/GameWindow.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/engine/StderrLogSink.h"
#include "platform/rx/Unit.h"
#include "platform/sdl/DisplayProbe.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/debug/DebugConsole.h"

namespace corvalla::platform::sdl {

namespace {

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

std::string RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr) {
        return info.name;
    }
    return "unknown";
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Create(const WindowOptions& options,
                                               std::shared_ptr<engine::ILogSink> log,
                                               const engine::Environment& environment) {
    if (options.width < 1) {
        throw core::ArgumentOutOfRangeError("width", "The window needs at least one point");
    }
    if (options.height < 1) {
        throw core::ArgumentOutOfRangeError("height", "The window needs at least one point");
    }
    std::unique_ptr<GameWindow> self(new GameWindow(std::move(log)));
    if (options.headless) {
        // The empty reason marks headless running as asked for, not as a fallback.
        self->OpenHeadless(options, {});
    } else {
        self->OpenWindow(options, environment);
    }
    return self;
}

// A null log is replaced by a stderr sink, so log_ can be used unchecked.
GameWindow::GameWindow(std::shared_ptr<engine::ILogSink> log)
    : log_(log ? std::move(log) : std::make_shared<engine::StderrLogSink>(engine::LogLevel::Information)) {}

// The hooks capture this, so they have to be gone before the members are.
GameWindow::~GameWindow() {
    Detach();
}

// Each step needs the one before it, from the environment to the renderer, and the first that
// fails hands its reason to OpenHeadless.
void GameWindow::OpenWindow(const WindowOptions& options, const engine::Environment& environment) {
    if (auto missing = DisplayProbe::MissingDisplayReason(environment)) {
        OpenHeadless(options, *missing);
        return;
    }
    std::string error;
    video_ = VideoSubsystem::Start(false, error);
    if (!video_) {
        OpenHeadless(options, "SDL cannot start its video: " + error);
        return;
    }
    // SDL can settle on an off-screen driver even though the environment looked fine; a window
    // opened there would never be seen.
    if (video_->IsOffscreen()) {
        OpenHeadless(options, "SDL's video driver is " + video_->DriverName());
        return;
    }
    window_ = SdlWindow::Open(options, error);
    if (!window_) {
        OpenHeadless(options, "SDL cannot open a window: " + error);
        return;
    }
    try {
        renderer_ = render::Renderer::CreateForWindow(window_->Native(), {.vsync = options.vsync});
    } catch (const core::InvalidOperationError& e) {
        // The window has to go before the fallback: Metrics and NativeWindow go by window_, and
        // Metrics would otherwise measure it with the headless renderer. Exceptions of other types
        // leave Create.
        window_.reset();
        OpenHeadless(options, e.what());
        return;
    }
    const ScreenMetrics metrics = Metrics();
    Log(engine::LogLevel::Information,
        "Window opened: " + SizeText(metrics.windowWidth, metrics.windowHeight) + " points, " +
            SizeText(metrics.pixelWidth, metrics.pixelHeight) + " pixels, video " + video_->DriverName() +
            ", renderer " + RendererName(renderer_->Native()));
}

void GameWindow::OpenHeadless(const WindowOptions& options, const std::string& reason) {
    const std::string frames =
        options.drawHeadlessFrames ? "frames are drawn off-screen" : "frames are not drawn";
    // A fallback is recorded and logged at Debug. Headless running that was asked for is logged
    // only when it draws nothing.
    if (!reason.empty()) {
        headlessReason_ = reason;
        Log(engine::LogLevel::Debug, "No display (" + reason + "): running headless, " + frames);
    } else if (!options.drawHeadlessFrames) {
        Log(engine::LogLevel::Information, "Running headless, " + frames);
    }
    // Headless still pumps events (pushed ones: tests, SDL's quit on a signal) through the
    // dummy driver.
    video_.reset();
    std::string error;
    video_ = VideoSubsystem::Start(true, error);
    if (!video_) {
        Log(engine::LogLevel::Warning, "Headless without SDL events: " + error);
    }
    // Both kinds are given the requested size, because without a window Metrics reads it from the
    // renderer.
    renderer_ = options.drawHeadlessFrames
                    ? render::Renderer::CreateHeadless(options.width, options.height, {.vsync = false})
                    : render::Renderer::CreateNull(options.width, options.height);
}

SDL_Window* GameWindow::NativeWindow() const {
    return window_ ? window_->Native() : nullptr;
}

bool GameWindow::IsFullscreen() const {
    return window_ && window_->IsFullscreen();
}

engine::LoopMode GameWindow::PreferredLoopMode() const {
    return IsHeadless() ? engine::LoopMode::Headless : engine::LoopMode::RealTime;
}

ScreenMetrics GameWindow::Metrics() const {
    if (window_) {
        return window_->Metrics(renderer_->Native());
    }
    return ScreenMetrics::Uniform(renderer_->Width(), renderer_->Height());
}

engine::ScreenSize GameWindow::ScreenSize() const {
    const ScreenMetrics metrics = Metrics();
    return {metrics.pixelWidth, metrics.pixelHeight};
}

bool GameWindow::HasDebugConsole() const {
    return console_ != nullptr;
}

void GameWindow::Attach(engine::Engine& engine, std::shared_ptr<engine::DeviceInfo> device) {
    if (engine_ != nullptr) {
        throw core::InvalidOperationError("The window is already attached to an engine");
    }
    engine_ = &engine;
    errors_ = engine.Errors();
    input_ = engine.Input();
    device_ = std::move(device);
    pump_ = std::make_unique<EventPump>(engine, [this] { return Metrics(); });
    // Both extras need a real window: the console is built on its native handle, and SetFullscreen
    // does nothing without one.
    if (window_) {
        pump_->SetFullscreenToggle([this] { ToggleFullscreen(); });
        OpenDebugConsole();
    }
    // The size is compared after pumping, so a resize just handled reaches the device in the same
    // call. It is reported even when SDL's video did not start.
    attachments_.push_back(engine.AddHook(engine::FrameHook::EventPump, [this] {
        if (video_) {
            pump_->Pump();
        }
        ReportScreenSize();
    }));
    attachments_.push_back(engine.AddHook(engine::FrameHook::Render, [this] { DrawFrame(); }));
    attachments_.push_back(engine.Events()->OnQuit().Subscribe([this](rx::Unit) { WriteScreenshot(); }));
    // Gives the device its size at once, without waiting for the first frame.
    ReportScreenSize();
}

void GameWindow::OpenDebugConsole() {
    console_ =
        debug::DebugConsole::Create(window_->Native(), renderer_->Native(), engine_->DebugOptions(), errors_);
    // A null console leaves the pump without an interceptor, since the pump tests the pointer
    // before using it.
    pump_->SetInterceptor(console_.get());
}

// The order matters. The hooks go first because they use the pump and the console, and the pump
// goes before the console because it holds a plain pointer to it. A second call finds no engine
// and returns.
void GameWindow::Detach() {
    if (engine_ == nullptr) {
        return;
    }
    WriteScreenshot();
    for (auto& attachment : attachments_) {
        attachment->Dispose();
    }
    attachments_.clear();
    pump_.reset();
    console_.reset();
    device_.reset();
    // Forgotten so that the next Attach reports to its own device even if the size is unchanged.
    reportedSize_.reset();
    engine_ = nullptr;
}

void GameWindow::RequestScreenshotAtQuit(std::string path) {
    if (path.empty()) {
        throw core::ArgumentError("A screenshot needs a file path");
    }
    // Refused now, while the caller can still react, because a renderer that draws nothing would
    // have no picture at quit.
    if (!renderer_->DrawsFrames()) {
        throw core::InvalidOperationError(
            "A screenshot needs drawn frames: this window runs headless without drawing "
            "(drawHeadlessFrames)");
    }
    screenshotPath_ = std::move(path);
    screenshotError_.clear();
}

void GameWindow::WriteScreenshot() {
    if (!screenshotPath_) {
        return;
    }
    // Taking the path out first makes this a single attempt: after a write at quit, Detach finds
    // nothing left to do, even if the write failed.
    const std::string path = *std::exchange(screenshotPath_, std::nullopt);
    if (framesDrawn_ == 0) {
        screenshotError_ = "no frame was drawn";
    } else if (renderer_->SaveScreenshot(path)) {
        Log(engine::LogLevel::Information, "Screenshot written to " + path);
        return;
    } else {
        const char* reason = SDL_GetError();
        screenshotError_ =
            reason != nullptr && reason[0] != '\0' ? reason : "the PNG file could not be written";
    }
    Log(engine::LogLevel::Error, "Screenshot could not be written to " + path + ": " + screenshotError_);
}

void GameWindow::SetFullscreen(bool fullscreen) {
    if (!window_ || fullscreen == IsFullscreen()) {
        return;
    }
    std::string error;
    if (!window_->SetFullscreen(fullscreen, error)) {
        Log(engine::LogLevel::Warning, "Fullscreen cannot be switched: " + error);
    }
}

void GameWindow::ReportScreenSize() {
    if (!device_) {
        return;
    }
    const engine::ScreenSize size = ScreenSize();
    // An empty reportedSize_ differs from every size, so the first call after attaching gets
    // through; later ones do only on a change.
    if (reportedSize_ != size) {
        reportedSize_ = size;
        device_->SetScreenSize(size);
    }
}

void GameWindow::DrawFrame() {
    // A skipped frame is not counted, so a window minimised throughout ends with "no frame was
    // drawn" as its screenshot error.
    if (window_ && window_->IsMinimised()) {
        return;
    }
    renderer_->BeginFrame();
    passes_.Draw(*renderer_, *errors_);
    // Drawn after the passes so that it lies on top, and inside the error boundary so that an
    // exception does not skip EndFrame.
    if (console_) {
        errors_->Run("debug console", [this] { console_->Draw(); });
    }
    renderer_->EndFrame();
    ++framesDrawn_;
}

void GameWindow::Log(engine::LogLevel level, const std::string& message) const {
    // Messages from before the first Attach go to log_, later ones to the engine's log. Detach
    // keeps errors_, so that remains so afterwards.
    engine::ILogSink& sink = errors_ ? errors_->Log() : *log_;
    sink.Write(level, message);
}

}  // namespace corvalla::platform::sdl
