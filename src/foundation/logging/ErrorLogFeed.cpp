/*
 * Writes each line to the inner sink before telling listeners, so a throwing listener can't lose
 * it. EngineLog is asked again on each call, so a sink installed later is picked up.
 */
#include "foundation/logging/ErrorLogFeed.h"

#include "foundation/logging/EngineLog.h"

namespace corvalla::foundation::logging {

ILogSink& ErrorLogFeed::Inner() const {
    return inner_ ? *inner_ : EngineLog::Sink();
}

void ErrorLogFeed::Info(std::string_view text) {
    Inner().Info(text);
}

void ErrorLogFeed::Error(std::string_view text) {
    Inner().Error(text);
    try {
        errors_.OnNext(std::string(text));
    } catch (...) {
        // Logging never fails for a listener's sake.
    }
}

}  // namespace corvalla::foundation::logging
