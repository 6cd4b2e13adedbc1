#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/ILogSink.h"
#include "platform/sdks/CrashReportScrubber.h"
#include "platform/sdks/ICrashReportingSdk.h"

namespace corvalla::platform::sdks {

// The crash reporter of desktop builds: there is no crash service to send to, so reports and the
// SDK's log lines are appended, scrubbed, to a file the player can hand in (mode 0600, one line
// each, UTC time first). Above its size bound the file moves to "<name>.1" and a new one starts.
// A failed write is logged once to the given log (at Error: reports are being lost; the flag is set
// first, so a log that reports errors here again does not go round) and otherwise ignored.
class DesktopCrashReportingSdk final : public ICrashReportingSdk {
public:
    static constexpr std::size_t KDefaultMaxBytes = 256U * 1024U;
    static constexpr std::string_view KFileName = "crash-reports.log";

    DesktopCrashReportingSdk(std::filesystem::path file, std::shared_ptr<const CrashReportScrubber> scrubber,
                             std::shared_ptr<engine::ILogSink> log, std::size_t maxBytes = KDefaultMaxBytes);

    void CheckAndFixDependencies(std::function<void(CrashReportingDependencyStatus)> done) override;
    std::string UseDefaultApp() override;
    std::string UseNamedApp(std::string_view name) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void RecordNonFatal(std::string_view message, std::string_view exceptionText) override;
    void Log(std::string_view message) override;

    bool AnalyticsCollectionEnabled() const { return analyticsEnabled_; }
    const std::filesystem::path& File() const { return file_; }

private:
    void Append(std::string_view kind, std::string_view text);

    std::filesystem::path file_;
    std::shared_ptr<const CrashReportScrubber> scrubber_;
    std::shared_ptr<engine::ILogSink> log_;
    std::size_t maxBytes_;
    std::string app_ = "default";
    bool analyticsEnabled_ = false;
    bool failureLogged_ = false;
};

}  // namespace corvalla::platform::sdks
