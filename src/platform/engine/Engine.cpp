/*
 * Runs the game loop: RunFrame takes one frame through a fixed row of stages, and RunFrames and
 * RunUntilQuit repeat it. StepClock sets the frame's delta, which fixed steps, timers and tweens
 * then read, so it has to run before them. Quit only sets a flag; the quit event is raised near
 * the end of the frame, after rendering, and HasQuit then decides whether the loop goes on.
 * Shutdown unloads the scenes once, whether called directly or from the destructor.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/rx/MainThreadScheduler.h"

namespace corvalla::platform::engine {

namespace {

// Clears a flag when the frame ends, however it ends.
class FrameScope {
public:
    explicit FrameScope(bool& flag) : flag_(flag) { flag_ = true; }
    // Runs also when a stage throws, so the next frame isn't refused as a nested one.
    ~FrameScope() { flag_ = false; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

private:
    bool& flag_;
};

const EngineSettings& Checked(const EngineSettings& settings) {
    // Infinity would pass the test for being above 0, so isfinite is checked as well; it also
    // rejects NaN.
    if (!std::isfinite(settings.headlessDeltaSeconds) || !(settings.headlessDeltaSeconds > 0.0)) {
        throw core::ArgumentOutOfRangeError("headlessDeltaSeconds", "The headless delta must be above 0");
    }
    if (settings.targetFrameRate < 1) {
        throw core::ArgumentOutOfRangeError("targetFrameRate", "The target frame rate must be at least 1");
    }
    // A step of 0 or less would never use up the backlog in RunFixedSteps.
    if (!std::isfinite(settings.fixedStepSeconds) || !(settings.fixedStepSeconds > 0.0)) {
        throw core::ArgumentOutOfRangeError("fixedStepSeconds", "The fixed step must be above 0");
    }
    if (settings.maxFixedStepsPerFrame < 1) {
        throw core::ArgumentOutOfRangeError("maxFixedStepsPerFrame", "At least one fixed step per frame");
    }
    return settings;
}

// Headless frames all last the same, so only the real-time loop needs the clamp after a resume.
double ResumeDeltaLimit(const EngineSettings& settings) {
    return settings.mode == LoopMode::Headless ? settings.headlessDeltaSeconds
                                               : 1.0 / settings.targetFrameRate;
}

}  // namespace

// Bad settings throw from Checked, so no engine exists with values the loop can't handle. Without
// a scheduler given, a MainThreadScheduler is made.
Engine::Engine(EngineSettings settings, std::shared_ptr<ILogSink> log,
               std::shared_ptr<rx::TimerQueueScheduler> scheduler)
    : settings_(Checked(settings)),
      errors_(std::make_shared<ErrorBoundary>(std::move(log))),
      frames_(std::make_shared<rx::FrameClock>()),
      scheduler_(scheduler ? std::move(scheduler) : std::make_shared<rx::MainThreadScheduler>()),
      tweens_(std::make_shared<tween::TweenRunner>()),
      clock_(std::make_shared<EngineClock>(ResumeDeltaLimit(settings_))),
      events_(std::make_shared<ApplicationEvents>(errors_)),
      mainThread_(std::make_shared<MainThreadQueue>(errors_)),
      hooks_(std::make_shared<FrameHooks>(errors_)),
      ticker_(std::make_shared<ContextTicker>(errors_)),
      scenes_(std::make_shared<SceneManager>(errors_, ticker_)),
      input_(std::make_shared<engine::Input>()),
      debugOptions_(std::make_shared<debug::DebugOptions>(DeviceInfo::IsDebugBuild())) {
    // These three weren't given the error boundary when they were built, so they get handlers made
    // from it.
    frames_->SetErrorHandler(errors_->ForRx());
    scheduler_->SetErrorHandler(errors_->ForRx());
    tweens_->SetErrorHandler(errors_->ForTweens());
}

Engine::~Engine() {
    Shutdown();
}

void Engine::Shutdown() {
    if (shutDown_) {
        return;
    }
    // Set before unloading, so a call to Shutdown from a scene being unloaded returns at once and
    // no new frame can start.
    shutDown_ = true;
    errors_->Run("unloading the scenes at shutdown", [this] { scenes_->UnloadAll(); });
    signals_.reset();
}

void Engine::InstallTerminationSignals() {
    if (!signals_) {
        signals_ = std::make_unique<TerminationSignals>();
    }
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond < 1) {
        throw core::ArgumentOutOfRangeError("framesPerSecond", "The target frame rate must be at least 1");
    }
    settings_.targetFrameRate = framesPerSecond;
    // The limit is derived from the rate and has to follow it: in real-time mode, going from 60 to
    // 30 raises it from about 16.7 to 33.3 ms.
    clock_->SetResumeDeltaLimit(ResumeDeltaLimit(settings_));
}

void Engine::SetPaused(bool paused) {
    clock_->SetPaused(paused);
    events_->SetPaused(paused);
}

void Engine::Quit() {
    // The current frame still runs through its remaining stages.
    quitRequested_ = true;
}

void Engine::QuitWithFailure(std::string message) {
    // The first message is kept; a later failure still asks to quit but doesn't replace it.
    if (!failure_) {
        failure_ = std::move(message);
    }
    Quit();
}

bool Engine::RunFrame() {
    if (HasQuit() || shutDown_) {
        return false;
    }
    // A callback that called RunFrame would otherwise start the stages again in the middle of
    // themselves.
    if (inFrame_) {
        throw core::InvalidOperationError("A frame cannot run inside another frame");
    }
    FrameScope scope(inFrame_);
    // Taken before any stage, so that Pace counts the frame's work as part of its duration.
    const auto frameStart = SteadyClock::now();

    mainThread_->BeginFrame();
    scenes_->BeginFrame();
    PollTerminationSignals();
    input_->BeginFrame();
    hooks_->Run(FrameHook::EventPump);
    hooks_->Run(FrameHook::Input);
    StepClock(frameStart);
    mainThread_->RunDue();
    scenes_->RunDue();
    RunFixedSteps();
    RunUpdate();
    RunTimersAndTweens();
    RunLateUpdate();
    hooks_->Run(FrameHook::Render);
    // Checked after the other stages, so a quit asked for in one of them is raised in the same
    // frame.
    if (quitRequested_) {
        events_->RaiseQuit();
    }
    Pace(frameStart);
    return !HasQuit();
}

int Engine::RunFrames(int count) {
    if (count < 0) {
        throw core::ArgumentOutOfRangeError("count", "The number of frames cannot be negative");
    }
    int ran = 0;
    // These are the conditions under which RunFrame does nothing, so ran counts real frames only,
    // including the one that quits.
    while (ran < count && !HasQuit() && !shutDown_) {
        RunFrame();
        ++ran;
    }
    return ran;
}

void Engine::RunUntilQuit() {
    while (RunFrame()) {
    }
}

void Engine::PollTerminationSignals() {
    // Once a quit has been asked for, signals are no longer polled, so the log line and
    // quitSignal_ are set at most once.
    if (!signals_ || quitRequested_) {
        return;
    }
    if (const int signal = signals_->Received(); signal != 0) {
        quitSignal_ = TerminationSignals::Name(signal);
        errors_->Log().Write(LogLevel::Information, "Quitting on " + *quitSignal_ + ": the game saves and ends.");
        Quit();
    }
}

void Engine::StepClock(SteadyClock::time_point frameStart) {
    double raw = settings_.headlessDeltaSeconds;
    if (settings_.mode == LoopMode::RealTime) {
        // The first frame has no earlier start to measure from and takes the target duration.
        raw = lastFrameStart_ ? std::chrono::duration<double>(frameStart - *lastFrameStart_).count()
                              : 1.0 / settings_.targetFrameRate;
    }
    lastFrameStart_ = frameStart;
    clock_->Advance(raw);
}

void Engine::RunFixedSteps() {
    // Time too short for a whole step is carried over: with steps of 0.02 s, a delta of 0.05 s
    // runs two steps, if the cap allows, and leaves 0.01 s.
    fixedStepBacklog_ += clock_->DeltaSeconds();
    int steps = 0;
    while (fixedStepBacklog_ >= settings_.fixedStepSeconds && steps < settings_.maxFixedStepsPerFrame) {
        fixedStepBacklog_ -= settings_.fixedStepSeconds;
        ++steps;
        frames_->RunFixedUpdate();
        ticker_->FixedTick();
    }
    // After a capped frame at most one step is carried over, so a long stall doesn't cause a run
    // of catch-up frames. With a cap of 3, steps of 0.02 s and a delta of 0.5 s, the remaining
    // 0.44 s is cut to 0.02 s.
    if (steps == settings_.maxFixedStepsPerFrame) {
        fixedStepBacklog_ = std::min(fixedStepBacklog_, settings_.fixedStepSeconds);
    }
}

void Engine::RunUpdate() {
    frames_->RunUpdate();
    ticker_->Tick();
}

void Engine::RunTimersAndTweens() {
    const double delta = clock_->DeltaSeconds();
    // Timers and tweens run in separate boundaries, so a failure in the timers doesn't keep the
    // tweens from moving.
    errors_->Run("timers", [&] { scheduler_->AdvanceScaled(std::chrono::duration<double>(delta)); });
    errors_->Run("tweens", [&] { tweens_->Update(static_cast<float>(delta)); });
}

void Engine::RunLateUpdate() {
    frames_->RunLateUpdate();
    ticker_->LateTick();
    hooks_->Run(FrameHook::CameraInput);
}

Engine::SteadyClock::duration Engine::FrameDuration() const {
    // Computed in seconds as a double, then cut to whole clock ticks; a rate of 60 gives 16666666
    // ns.
    return std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::duration<double>(1.0 / settings_.targetFrameRate));
}

void Engine::Pace(SteadyClock::time_point frameStart) {
    // Headless runs go as fast as they can, and the frame that quits ends without a wait.
    if (settings_.mode != LoopMode::RealTime || HasQuit()) {
        return;
    }
    // Measured from the frame's start: at a rate of 100, 4 ms of work leaves 6 ms of sleep. If
    // that time has already passed, the call returns at once.
    std::this_thread::sleep_until(frameStart + FrameDuration());
}

}  // namespace corvalla::platform::engine
