#pragma once

#include <memory>

#include "foundation/logging/ICrashReporter.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Lazy.h"
#include "platform/sdks/ICrashReportingSdk.h"

namespace corvalla::outside::sdk {

// The logger's crash reporter: a logged error goes to the SDK as a non-fatal report, with the text
// of the exception logged with it. The SDK is resolved at the first report: the logger is made
// before it, and the SDK (through the secrets its reports are scrubbed of) needs the logger.
class SdkCrashReporter final : public foundation::logging::ICrashReporter {
public:
    using Interfaces = platform::di::Interfaces<foundation::logging::ICrashReporter>;
    using Dependencies = platform::di::Deps<platform::di::Lazy<platform::sdks::ICrashReportingSdk>>;
    explicit SdkCrashReporter(platform::di::Lazy<platform::sdks::ICrashReportingSdk> sdk)
        : lazySdk_(std::move(sdk)) {}
    // An SDK at hand (tests).
    explicit SdkCrashReporter(std::shared_ptr<platform::sdks::ICrashReportingSdk> sdk) : sdk_(std::move(sdk)) {}

    void ReportNonFatal(const foundation::logging::LoggedError& error) override;

private:
    platform::di::Lazy<platform::sdks::ICrashReportingSdk> lazySdk_;
    std::shared_ptr<platform::sdks::ICrashReportingSdk> sdk_;
};

}  // namespace corvalla::outside::sdk
