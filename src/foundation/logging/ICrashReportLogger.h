#pragma once

namespace corvalla::foundation::logging {

// The logger's second side: the crash-reporting service announces through it when logged errors
// may also go to the crash reporter.
class ICrashReportLogger {
public:
    virtual ~ICrashReportLogger() = default;
    virtual void SetCrashReporterAvailable(bool isAvailable) = 0;
};

}  // namespace corvalla::foundation::logging
