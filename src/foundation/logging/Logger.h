#pragma once

#include <memory>

#include "foundation/logging/ICrashReportLogger.h"
#include "foundation/logging/ICrashReporter.h"
#include "foundation/logging/ILogSink.h"
#include "foundation/logging/ILogger.h"

namespace corvalla::foundation::logging {

// Writes errors and critical errors, coloured, to the engine log, and once the crash reporter is
// announced available also reports them to it as non-fatal errors. Everything below Error is
// dropped. Logging never throws, except for a level outside LogLevel; a failing sink or crash
// reporter is ignored.
class Logger final : public ILogger, public ICrashReportLogger {
public:
    // A null engineLog writes to EngineLog's current sink; a null crashReporter reports nothing.
    explicit Logger(std::shared_ptr<ILogSink> engineLog = nullptr,
                    std::shared_ptr<ICrashReporter> crashReporter = nullptr);

    void Log(LogLevel level, std::string_view message, std::exception_ptr exception,
             std::string_view stackTrace) override;
    void LogWithCrashReportText(LogLevel level, std::string_view message, std::string_view crashReportMessage,
                                std::exception_ptr exception) override;
    bool LogEnabled(LogLevel level) const override;
    void SetLogLevel(LogLevel level) override { logLevel_ = level; }

    void SetCrashReporterAvailable(bool isAvailable) override { crashReporterAvailable_ = isAvailable; }

private:
    void WriteError(std::string_view message, std::string_view crashReportMessage,
                    const std::exception_ptr& exception) noexcept;
    ILogSink& EngineLogSink() const;

    std::shared_ptr<ILogSink> engineLog_;
    std::shared_ptr<ICrashReporter> crashReporter_;
    bool crashReporterAvailable_ = false;
    LogLevel logLevel_ = LogLevel::Trace;  // kept for callers that set it; filtering is fixed at Error
};

}  // namespace corvalla::foundation::logging
