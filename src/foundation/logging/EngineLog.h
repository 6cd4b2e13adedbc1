#pragma once

#include <memory>

#include "foundation/logging/ILogSink.h"

namespace corvalla::foundation::logging {

// The engine's log for code that has no logger injected (promise diagnostics) and the default
// sink of the Logger. It writes to stderr until the engine installs its own sink at start.
class EngineLog {
public:
    static ILogSink& Sink();
    // A null sink restores stderr.
    static void SetSink(std::shared_ptr<ILogSink> sink);

private:
    static std::shared_ptr<ILogSink>& Current();
};

}  // namespace corvalla::foundation::logging
