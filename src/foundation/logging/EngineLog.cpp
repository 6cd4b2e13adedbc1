/*
 * Holds one process-wide sink in a function-local static, built on first use, so it exists even
 * for code that logs during static initialisation.
 */
#include "foundation/logging/EngineLog.h"

#include "foundation/logging/StandardErrorLogSink.h"

namespace corvalla::foundation::logging {

std::shared_ptr<ILogSink>& EngineLog::Current() {
    static std::shared_ptr<ILogSink> sink = std::make_shared<StandardErrorLogSink>();
    return sink;
}

ILogSink& EngineLog::Sink() {
    return *Current();
}

void EngineLog::SetSink(std::shared_ptr<ILogSink> sink) {
    Current() = sink ? std::move(sink) : std::make_shared<StandardErrorLogSink>();
}

}  // namespace corvalla::foundation::logging
