#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace corvalla::platform::sdks {

// What the crash reporter's dependency check found.
enum class CrashReportingDependencyStatus : int {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableMissing = 2,
    UnavailableOther = 3,
};

// The crash-reporting and analytics SDK of the platform. Game code sees only this seam, never a
// vendor's headers. Main thread only; answers arrive on the main thread.
class ICrashReportingSdk {
public:
    virtual ~ICrashReportingSdk() = default;

    // Checks (and where it can, fixes) what the SDK needs, then answers once.
    virtual void CheckAndFixDependencies(std::function<void(CrashReportingDependencyStatus)> done) = 0;
    // The name of the app instance reports go to: the default one, or a separately named one made
    // from the default's options (development builds report apart from players' builds).
    virtual std::string UseDefaultApp() = 0;
    virtual std::string UseNamedApp(std::string_view name) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // A non-fatal error: its message and, when there is one, the exception's text.
    virtual void RecordNonFatal(std::string_view message, std::string_view exceptionText) = 0;
    // A line that goes with the next report.
    virtual void Log(std::string_view message) = 0;
};

}  // namespace corvalla::platform::sdks
