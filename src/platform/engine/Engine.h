#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/di/Context.h"
#include "platform/engine/ApplicationEvents.h"
#include "platform/engine/ContextTicker.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/EngineSettings.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/FrameHook.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/ILogSink.h"
#include "platform/engine/Input.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TerminationSignals.h"
#include "platform/engine/debug/DebugOptions.h"
#include "platform/rx/FrameClock.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/TimerQueueScheduler.h"
#include "platform/tween/TweenRunner.h"

namespace corvalla::platform::engine {

// The run-time core: owns the frame clock, the main-thread scheduler, the tween runner, the
// application events, the main-thread queue and the scenes, and runs the frame loop.
//
// One frame, in order:
//   1. the input state starts its frame (Input::BeginFrame); event pump hooks (the window
//      backend feeds the input), then input hooks (the UI event system);
//   2. the frame's time step (paused: 0; the first frame after a resume is clamped);
//   3. posted actions, then scene operations, each of those from before this frame began;
//   4. fixed steps on the scaled clock: FrameClock::RunFixedUpdate, then the contexts' FixedTick;
//   5. update: FrameClock::RunUpdate, then the contexts' Tick;
//   6. timers: the scheduler's scaled clock advances by the scaled delta;
//   7. tweens: TweenRunner::Update with the scaled delta;
//   8. late update: FrameClock::RunLateUpdate, the contexts' LateTick, then the camera input hooks;
//   9. render hooks;
//  10. a quit asked for during the frame (or by SIGINT/SIGTERM/SIGHUP) is raised: OnQuit, once;
//  11. real-time mode sleeps until the frame's time is up.
// Everything a step calls back is behind the error boundary: logged at Error, and the game goes on.
//
// A game's main:
//   engine::Engine engine(settings);             // LoopMode::Headless or LoopMode::RealTime
//   engine.Scenes()->Register(0, {"Init", buildInit});
//   ... build the project context; engine.AddContext(project); engine.SetLogSink(...);
//   engine.InstallTerminationSignals();
//   auto start = engine.Scenes()->LoadScene(0).Subscribe([] {});
//   engine.RunUntilQuit();                       // returns once OnQuit was raised
//   engine.Shutdown();                           // scenes unload newest first; then end the project
// Main thread only, except MainThread().Post.
class Engine {
public:
    // A null sink logs to standard error; a null scheduler makes a MainThreadScheduler.
    explicit Engine(EngineSettings settings = {}, std::shared_ptr<ILogSink> log = nullptr,
                    std::shared_ptr<rx::TimerQueueScheduler> scheduler = nullptr);
    // Shuts down (see Shutdown).
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- services
    const std::shared_ptr<rx::FrameClock>& Frames() const { return frames_; }
    const std::shared_ptr<rx::TimerQueueScheduler>& Scheduler() const { return scheduler_; }
    const std::shared_ptr<tween::TweenRunner>& Tweens() const { return tweens_; }
    const std::shared_ptr<EngineClock>& Clock() const { return clock_; }
    const std::shared_ptr<ApplicationEvents>& Events() const { return events_; }
    const std::shared_ptr<MainThreadQueue>& MainThread() const { return mainThread_; }
    const std::shared_ptr<SceneManager>& Scenes() const { return scenes_; }
    const std::shared_ptr<ErrorBoundary>& Errors() const { return errors_; }
    const EngineSettings& Settings() const { return settings_; }
    // The player's touches, mouse and keys of the current frame, fed by the window backend.
    const std::shared_ptr<engine::Input>& Input() const { return input_; }
    // The debug console's options; inert in release builds.
    const std::shared_ptr<debug::DebugOptions>& DebugOptions() const { return debugOptions_; }

    // ---- wiring
    // Where the engine logs (the game puts its logger here once it exists); null: standard error.
    void SetLogSink(std::shared_ptr<ILogSink> log) { errors_->SetLogSink(std::move(log)); }
    void SetCrashReportHook(ErrorBoundary::CrashReportHook hook) {
        errors_->SetCrashReportHook(std::move(hook));
    }
    // A callback in one of the hook phases; disposing the result removes it.
    rx::DisposablePtr AddHook(FrameHook phase, std::function<void()> action) {
        return hooks_->Add(phase, std::move(action));
    }
    // Ticks the context's hooks every frame until it ends or the result is disposed. Scene
    // contexts are added by the scene manager; the project context is added by its builder.
    rx::DisposablePtr AddContext(const std::shared_ptr<di::Context>& context) {
        return ticker_->Add(context);
    }
    // SIGINT, SIGTERM and SIGHUP then quit through Quit() at the next frame, logged in one line.
    // Idempotent.
    void InstallTerminationSignals();

    // ---- time and application state
    // Throws ArgumentOutOfRangeError for a rate below 1.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return settings_.targetFrameRate; }
    void SetTimeScale(float timeScale) { clock_->SetTimeScale(timeScale); }
    // The window backend: true when minimised or out of focus, false when back. While paused the
    // scaled clock stands still (timers and tweens wait); frames go on.
    void SetPaused(bool paused);
    bool IsPaused() const { return clock_->IsPaused(); }

    // ---- running
    // Runs one frame; false once the application has quit or shut down (then it runs nothing). Throws
    // InvalidOperationError when called from inside a frame.
    bool RunFrame();
    // Runs up to count frames, fewer when the application quits; returns how many ran.
    int RunFrames(int count);
    void RunUntilQuit();
    // Asks to quit: the frame in progress (or the next one) finishes, then OnQuit is raised once
    // and the loop stops. Later calls do nothing.
    void Quit();
    // Quits as Quit() does, for a reason that makes the run a failure (the start-up could not
    // finish): the process ends with the message and a non-zero status. The first reason stays.
    void QuitWithFailure(std::string message);
    const std::optional<std::string>& Failure() const { return failure_; }
    // The termination signal that made the game quit ("SIGHUP"), or nothing.
    const std::optional<std::string>& QuitSignal() const { return quitSignal_; }
    bool IsQuitRequested() const { return quitRequested_; }
    bool HasQuit() const { return events_->HasQuit(); }

    // Unloads every scene (newest first); no frame runs afterwards. Idempotent; the destructor
    // calls it.
    void Shutdown();

private:
    using SteadyClock = std::chrono::steady_clock;

    void PollTerminationSignals();
    void StepClock(SteadyClock::time_point frameStart);
    void RunFixedSteps();
    void RunUpdate();
    void RunTimersAndTweens();
    void RunLateUpdate();
    void Pace(SteadyClock::time_point frameStart);
    SteadyClock::duration FrameDuration() const;

    EngineSettings settings_;
    std::shared_ptr<ErrorBoundary> errors_;
    std::shared_ptr<rx::FrameClock> frames_;
    std::shared_ptr<rx::TimerQueueScheduler> scheduler_;
    std::shared_ptr<tween::TweenRunner> tweens_;
    std::shared_ptr<EngineClock> clock_;
    std::shared_ptr<ApplicationEvents> events_;
    std::shared_ptr<MainThreadQueue> mainThread_;
    std::shared_ptr<FrameHooks> hooks_;
    std::shared_ptr<ContextTicker> ticker_;
    std::shared_ptr<SceneManager> scenes_;
    std::shared_ptr<engine::Input> input_;
    std::shared_ptr<debug::DebugOptions> debugOptions_;
    std::unique_ptr<TerminationSignals> signals_;
    std::optional<SteadyClock::time_point> lastFrameStart_;
    double fixedStepBacklog_ = 0.0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    std::optional<std::string> failure_;
    std::optional<std::string> quitSignal_;
};

}  // namespace corvalla::platform::engine
