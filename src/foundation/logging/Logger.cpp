/*
 * Turns a log call into at most two outputs, a coloured line in the engine log and then a
 * LoggedError for the crash reporter. Both public log methods meet in LogWithCrashReportText,
 * which checks the level, prefixes critical messages and calls WriteError. Levels other than Error
 * and Critical end after the check with nothing written.
 */
#include "foundation/logging/Logger.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "foundation/logging/EngineLog.h"
#include "foundation/logging/ExceptionJson.h"
#include "foundation/logging/LogColorizer.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::logging {

namespace {

constexpr std::string_view FatalPrefix = "[FATAL] ";

// Catches integers cast to LogLevel, as LoggerEngineLogSink makes them: 0 to 6 pass, None
// included, while -1 or 7 throws.
void ThrowIfUnknown(LogLevel level) {
    int value = static_cast<int>(level);
    if (value < static_cast<int>(LogLevel::Trace) || value > static_cast<int>(LogLevel::None)) {
        throw platform::core::ArgumentOutOfRangeError("level", fmt::format("Unknown log level {0}", value));
    }
}

std::string ErrorText(std::string_view message, const std::exception_ptr& exception) {
    std::string text(message);
    if (exception) {
        text += '\n';
        text += ExceptionJson::ToIndentedText(exception);
    }
    return text;
}

}  // namespace

Logger::Logger(std::shared_ptr<ILogSink> engineLog, std::shared_ptr<ICrashReporter> crashReporter)
    : engineLog_(std::move(engineLog)), crashReporter_(std::move(crashReporter)) {}

void Logger::Log(LogLevel level, std::string_view message, std::exception_ptr exception,
                 std::string_view /*stackTrace*/) {
    LogWithCrashReportText(level, message, message, std::move(exception));
}

void Logger::LogWithCrashReportText(LogLevel level, std::string_view message, std::string_view crashReportMessage,
                                    std::exception_ptr exception) {
    ThrowIfUnknown(level);
    if (level == LogLevel::Error) {
        WriteError(message, crashReportMessage, exception);
    } else if (level == LogLevel::Critical) {
        std::string prefixed;
        std::string prefixedReport;
        // These allocations happen outside WriteError's own handlers, so a failure here is
        // swallowed and the call logs nothing.
        try {
            prefixed = std::string(FatalPrefix) + std::string(message);
            prefixedReport = std::string(FatalPrefix) + std::string(crashReportMessage);
        } catch (...) {
            return;
        }
        WriteError(prefixed, prefixedReport, exception);
    }
}

bool Logger::LogEnabled(LogLevel level) const {
    ThrowIfUnknown(level);
    return level == LogLevel::Error || level == LogLevel::Critical;
}

ILogSink& Logger::EngineLogSink() const {
    return engineLog_ ? *engineLog_ : EngineLog::Sink();
}

void Logger::WriteError(std::string_view message, std::string_view crashReportMessage,
                        const std::exception_ptr& exception) noexcept {
    // An exception leaving this noexcept function would end the program, hence a separate try
    // block for each output.
    try {
        std::string text = ErrorText(message, exception);
        try {
            // Colours the exception text as well; text is assigned only after Colorize succeeds,
            // so a throw leaves the plain line intact.
            text = LogColorizer::Colorize(text);
        } catch (...) {
            // An uncoloured line is better than none.
        }
        EngineLogSink().Error(text);
    } catch (...) {
        // The engine log failed; the crash reporter may still take the error.
    }
    if (!crashReporterAvailable_ || !crashReporter_) {
        return;
    }
    try {
        // The reporter gets the message without colour tags, and the exception as an object
        // instead of appended JSON.
        crashReporter_->ReportNonFatal(LoggedError(std::string(crashReportMessage), exception));
    } catch (...) {
        // A failing crash reporter must not break the caller that logged.
    }
}

}  // namespace corvalla::foundation::logging
