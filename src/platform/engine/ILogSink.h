#pragma once

#include <string_view>

#include "platform/engine/LogLevel.h"

namespace corvalla::platform::engine {

// Where the engine services write their log lines. The game wires its logger in here;
// until then StderrLogSink (or NullLogSink in tests) serves. Lines never carry secrets.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

// Drops everything.
class NullLogSink final : public ILogSink {
public:
    void Write(LogLevel, std::string_view) override {}
};

}  // namespace corvalla::platform::engine
