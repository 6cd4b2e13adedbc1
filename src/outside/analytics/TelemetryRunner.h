#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/WebClient.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/MainThreadScheduler.h"

namespace corvalla::outside::analytics {

// Drives telemetry once per frame: its web requests, and its timers on real time, so that a
// paused game or a time scale of 0 or 10 neither stalls nor hammers the hub.
class TelemetryRunner {
public:
    TelemetryRunner(std::shared_ptr<platform::engine::Engine> engine,
                    std::shared_ptr<platform::engine::ILogSink> log);
    ~TelemetryRunner();
    TelemetryRunner(const TelemetryRunner&) = delete;
    TelemetryRunner& operator=(const TelemetryRunner&) = delete;

    const std::shared_ptr<platform::rx::MainThreadScheduler>& Scheduler() const { return scheduler_; }
    const std::shared_ptr<platform::engine::WebClient>& Web() const { return web_; }

private:
    void Step();

    std::shared_ptr<platform::engine::Engine> engine_;
    std::shared_ptr<platform::rx::MainThreadScheduler> scheduler_ =
        std::make_shared<platform::rx::MainThreadScheduler>();
    std::shared_ptr<platform::engine::WebClient> web_;
    platform::rx::DisposablePtr hook_;
    double lastRealtime_ = 0.0;
};

}  // namespace corvalla::outside::analytics
