#pragma once

#include <exception>
#include <string_view>

#include "foundation/logging/LogLevel.h"

namespace corvalla::foundation::logging {

// The game's one logger. Game code logs through LoggerExtensions (Error, Critical, ...).
class ILogger {
public:
    virtual ~ILogger() = default;

    // exception and stackTrace may be absent (null, empty). Throws ArgumentOutOfRangeError for a
    // level outside LogLevel; never otherwise.
    virtual void Log(LogLevel level, std::string_view message, std::exception_ptr exception,
                     std::string_view stackTrace) = 0;
    // Like Log, but the crash reporter receives crashReportMessage instead of message (for errors
    // that quote player data: the local log keeps it all, the report only a bounded excerpt).
    virtual void LogWithCrashReportText(LogLevel level, std::string_view message,
                                        std::string_view crashReportMessage, std::exception_ptr exception) {
        (void)crashReportMessage;
        Log(level, message, std::move(exception), {});
    }
    // Whether a message of this level is written anywhere.
    virtual bool LogEnabled(LogLevel level) const = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
};

}  // namespace corvalla::foundation::logging
