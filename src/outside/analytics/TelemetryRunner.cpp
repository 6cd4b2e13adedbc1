/*
 * Hooks into the engine's event pump and, on each step, advances the timers by the elapsed real
 * time before pumping the web requests.
 */
#include "outside/analytics/TelemetryRunner.h"

#include <algorithm>
#include <chrono>

namespace corvalla::outside::analytics {

TelemetryRunner::TelemetryRunner(std::shared_ptr<platform::engine::Engine> engine,
                                 std::shared_ptr<platform::engine::ILogSink> log)
    : engine_(std::move(engine)), web_(std::make_shared<platform::engine::WebClient>(std::move(log))) {
    // Read before the hook is added, so the first step counts time since construction, not since
    // startup.
    lastRealtime_ = engine_->Clock()->RealtimeSinceStartup();
    hook_ = engine_->AddHook(platform::engine::FrameHook::EventPump, [this] { Step(); });
}

TelemetryRunner::~TelemetryRunner() {
    if (hook_) {
        hook_->Dispose();
    }
}

void TelemetryRunner::Step() {
    // The engine's real time sums the raw frame times: unaffected by the time scale and pause.
    const double now = engine_->Clock()->RealtimeSinceStartup();
    // A clock that steps back, say from 12.5 to 12.0, advances the timers by 0, not by -0.5.
    const double delta = std::max(0.0, now - lastRealtime_);
    lastRealtime_ = now;
    scheduler_->AdvanceScaled(std::chrono::duration<double>(delta));
    web_->Pump();
}

}  // namespace corvalla::outside::analytics
