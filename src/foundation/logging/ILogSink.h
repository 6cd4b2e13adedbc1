#pragma once

#include <string_view>

namespace corvalla::foundation::logging {

// The engine's log: where written log lines end up (stderr, the debug console).
// Implementations must not throw.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Info(std::string_view text) = 0;
    virtual void Error(std::string_view text) = 0;
};

}  // namespace corvalla::foundation::logging
