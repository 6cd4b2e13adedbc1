#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Environment.h"
#include "platform/engine/ILogSink.h"
#include "platform/engine/LoopMode.h"
#include "platform/render/Renderer.h"
#include "platform/rx/IDisposable.h"
#include "platform/sdl/DrawPasses.h"
#include "platform/sdl/ScreenMetrics.h"
#include "platform/sdl/VideoSubsystem.h"
#include "platform/sdl/WindowOptions.h"

struct SDL_Window;

namespace corvalla::platform::sdl {

class EventPump;
class SdlWindow;

namespace debug {
class DebugConsole;
}

// The game's screen: a desktop window with its renderer, or, when running headless, an off-screen
// frame (WindowOptions::drawHeadlessFrames) or the null renderer, which draws nothing. Asked for a window
// where there is no display (no DISPLAY or WAYLAND_DISPLAY, SDL's video refusing, a window or renderer that
// cannot be made), it runs headless by itself, logs why at Debug and tells it through HeadlessReason, for
// the game to say in its own words.
//
// Attached to an engine, it pumps SDL's events at the start of every frame (input, pause,
// quit, F11 for fullscreen; see EventPump) and draws the frame at its end: the renderer's frame
// is opened, the draw passes run in order, the debug console (debug builds, windows only) goes
// on top, and the frame is presented. Nothing is drawn while the window is minimised.
//
// A game's main:
//   sdl::WindowOptions options;                   // options.headless from --headless
//   options.drawHeadlessFrames = screenshotPath.has_value();
//   auto window = sdl::GameWindow::Create(options, log);
//   engine::EngineSettings settings;
//   settings.mode = window->PreferredLoopMode();  // real time in a window, fixed steps headless
//   engine::Engine engine(settings, log);
//   window->Attach(engine, deviceInfo);
//   if (screenshotPath) window->RequestScreenshotAtQuit(*screenshotPath);  // needs drawn frames
//   auto world = window->AddDrawPass(0, [&](render::Renderer& r) { drawList.Submit(r, camera); });
//   ... engine.RunUntilQuit(); engine.Shutdown();
// Main thread only. The window must outlive nothing of the engine's: it may be destroyed before
// or after the engine it is attached to.
class GameWindow {
public:
    static std::unique_ptr<GameWindow> Create(
        const WindowOptions& options, std::shared_ptr<engine::ILogSink> log = nullptr,
        const engine::Environment& environment = engine::Environment::Process());
    // Detaches (see Detach).
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool IsHeadless() const { return window_ == nullptr; }
    // Why a window was asked for and the game runs headless; empty when it has a window or was
    // asked to run headless.
    const std::string& HeadlessReason() const { return headlessReason_; }
    // RealTime for a window, Headless otherwise.
    engine::LoopMode PreferredLoopMode() const;
    const std::shared_ptr<render::Renderer>& Renderer() const { return renderer_; }
    // The engine's input once attached; null before.
    const std::shared_ptr<engine::Input>& Input() const { return input_; }
    // The frame's size in pixels.
    engine::ScreenSize ScreenSize() const;
    ScreenMetrics Metrics() const;
    // The SDL window; null when headless.
    SDL_Window* NativeWindow() const;

    // Hooks into the engine's frame (event pump and render) and reports the screen size to the
    // device facts whenever it changes. Throws InvalidOperationError when already attached.
    void Attach(engine::Engine& engine, std::shared_ptr<engine::DeviceInfo> device = nullptr);
    // Unhooks; a screenshot asked for and not yet written is written now. Idempotent.
    void Detach();
    bool IsAttached() const { return engine_ != nullptr; }

    // A drawing callback of every frame (see DrawPasses); disposing the result removes it.
    rx::DisposablePtr AddDrawPass(int order, DrawPasses::Pass pass) {
        return passes_.Add(order, std::move(pass));
    }

    // Writes the last frame as PNG when the engine quits (or when the window is detached before
    // that). Works headless when the frames are drawn; InvalidOperationError when they are not. A
    // failure to write is logged and kept in ScreenshotError; the game still quits normally.
    void RequestScreenshotAtQuit(std::string path);
    // Why the screenshot asked for was not written (no frame was drawn, the file could not be
    // written); empty while it is pending or once it is written.
    const std::string& ScreenshotError() const { return screenshotError_; }

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

    bool HasDebugConsole() const;

private:
    GameWindow(std::shared_ptr<engine::ILogSink> log);
    void OpenWindow(const WindowOptions& options, const engine::Environment& environment);
    void OpenHeadless(const WindowOptions& options, const std::string& reason);
    void OpenDebugConsole();
    void DrawFrame();
    void ReportScreenSize();
    void WriteScreenshot();
    void Log(engine::LogLevel level, const std::string& message) const;

    std::shared_ptr<engine::ILogSink> log_;
    std::unique_ptr<VideoSubsystem> video_;
    std::unique_ptr<SdlWindow> window_;
    std::shared_ptr<render::Renderer> renderer_;
    DrawPasses passes_;

    engine::Engine* engine_ = nullptr;
    std::shared_ptr<engine::ErrorBoundary> errors_;
    std::shared_ptr<engine::Input> input_;
    std::shared_ptr<engine::DeviceInfo> device_;
    std::optional<engine::ScreenSize> reportedSize_;
    std::unique_ptr<EventPump> pump_;
    std::vector<rx::DisposablePtr> attachments_;
    std::unique_ptr<debug::DebugConsole> console_;  // before the renderer and window are gone

    std::string headlessReason_;
    std::optional<std::string> screenshotPath_;
    std::string screenshotError_;
    int framesDrawn_ = 0;
};

}  // namespace corvalla::platform::sdl
