/*
 * Forwards engine log lines to an ILogger, carrying the level over by number and passing no
 * exception or stack trace; construction refuses a null logger, so Write can dereference it
 * unchecked.
 */
#include "foundation/logging/LoggerEngineLogSink.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::foundation::logging {

LoggerEngineLogSink::LoggerEngineLogSink(std::shared_ptr<ILogger> logger) : logger_(std::move(logger)) {
    if (!logger_) {
        throw platform::core::ArgumentNullError("logger");
    }
}

void LoggerEngineLogSink::Write(platform::engine::LogLevel level, std::string_view message) {
    // The two level lists share their values.
    logger_->Log(static_cast<LogLevel>(static_cast<int>(level)), message, nullptr, {});
}

}  // namespace corvalla::foundation::logging
