#pragma once

#include <memory>
#include <string_view>

#include "foundation/logging/ILogger.h"
#include "platform/engine/ILogSink.h"

namespace corvalla::foundation::logging {

// The engine's log sink writing through the game's logger, so the engine's own errors (a frame
// callback that threw, a scene that failed to load) are logged, coloured and crash-reported like
// every other error of the game:
//   engine.SetLogSink(std::make_shared<LoggerEngineLogSink>(project->Resolve<ILogger>()));
// Do not also point the logger's engine log at the engine sink: the lines would go round in a loop.
class LoggerEngineLogSink final : public platform::engine::ILogSink {
public:
    explicit LoggerEngineLogSink(std::shared_ptr<ILogger> logger);

    void Write(platform::engine::LogLevel level, std::string_view message) override;

private:
    std::shared_ptr<ILogger> logger_;
};

}  // namespace corvalla::foundation::logging
