/*
 * Brings up the crash-reporting SDK in two steps. The constructor asks for a dependency check, and
 * the answer passes a lifetime guard to reach OnDependenciesChecked, which sets up the app, the
 * consent choice and the log forwarding. A failed check is logged and changes nothing else.
 */
#include "outside/sdk/CrashReportingSdkService.h"

#include "foundation/logging/LoggerExtensions.h"

namespace corvalla::outside::sdk {

using platform::sdks::CrashReportingDependencyStatus;

CrashReportingSdkService::CrashReportingSdkService(
    std::shared_ptr<foundation::logging::ILogger> logger,
    std::shared_ptr<foundation::logging::ICrashReportLogger> crashReportLogger,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<shell::services::preferences::IPreferences> preferences,
    std::shared_ptr<debug::IDebugService> debugService,
    std::shared_ptr<platform::sdks::ICrashReportingSdk> sdk)
    : logger_(std::move(logger)),
      crashReportLogger_(std::move(crashReportLogger)),
      preferences_(std::move(preferences)),
      debugService_(std::move(debugService)),
      sdk_(std::move(sdk)) {
    disposer->Add(initialized_.AsDisposable());
    // Comes last in the constructor, so an SDK that answers at once finds the members already set.
    sdk_->CheckAndFixDependencies(
        [this, alive = std::weak_ptr<bool>(alive_)](CrashReportingDependencyStatus status) {
            if (!alive.expired()) {
                OnDependenciesChecked(status);
            }
        });
}

CrashReportingSdkService::~CrashReportingSdkService() {
    // Expires the weak copy held by the callback, so a later answer no longer touches this object.
    alive_.reset();
}

void CrashReportingSdkService::OnDependenciesChecked(CrashReportingDependencyStatus status) {
    if (status != CrashReportingDependencyStatus::Available) {
        foundation::logging::LoggerExtensions::Error(
            *logger_, "Could not resolve all crash reporting dependencies: status {0}",
            static_cast<int>(status));
        return;
    }
    sdkApp_ = debugService_->IsDebug() ? sdk_->UseNamedApp(KDevelopmentAppName) : sdk_->UseDefaultApp();
    // Consent is read once, here; this class does not pick up a change made afterwards.
    sdk_->SetAnalyticsCollectionEnabled(preferences_->GdprConsentProvided());
    crashReportLogger_->SetCrashReporterAvailable(true);
    // Raised last, so an observer finds the app name and the log forwarding in place.
    initialized_.SetValue(true);
}

}  // namespace corvalla::outside::sdk
