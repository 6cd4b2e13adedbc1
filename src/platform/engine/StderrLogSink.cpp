#include "platform/engine/StderrLogSink.h"

#include <fmt/core.h>

#include <cstdio>

namespace corvalla::platform::engine {

void StderrLogSink::Write(LogLevel level, std::string_view message) {
    if (level < minLevel_) {
        return;
    }
    fmt::print(stderr, "[engine] {0}: {1}\n", LogLevelExtensions::Name(level), message);
}

}  // namespace corvalla::platform::engine
