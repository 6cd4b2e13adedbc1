#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/ILogSink.h"

namespace corvalla::platform::engine {

// The engine's log as it is at each line, for services made before the game's logger exists: once
// the project context is built the engine logs through the game's logger, and so do they. Holds the
// engine weakly, so a service that the logger holds (the crash reporter) makes no cycle.
class EngineLogForward final : public ILogSink {
public:
    explicit EngineLogForward(std::weak_ptr<Engine> engine) : engine_(std::move(engine)) {}
    void Write(LogLevel level, std::string_view message) override {
        if (auto target = engine_.lock()) {
            target->Errors()->Log().Write(level, message);
        }
    }

private:
    std::weak_ptr<Engine> engine_;
};

}  // namespace corvalla::platform::engine
