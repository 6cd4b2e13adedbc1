#pragma once

#include "platform/engine/ILogSink.h"

namespace corvalla::platform::engine {

// Writes lines at or above a minimum level to standard error, one per line.
class StderrLogSink final : public ILogSink {
public:
    explicit StderrLogSink(LogLevel minLevel = LogLevel::Error) : minLevel_(minLevel) {}
    void Write(LogLevel level, std::string_view message) override;

private:
    LogLevel minLevel_;
};

}  // namespace corvalla::platform::engine
