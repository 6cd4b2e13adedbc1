#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/ICrashReportLogger.h"
#include "foundation/logging/ILogger.h"
#include "outside/debug/IDebugService.h"
#include "outside/sdk/ICrashReportingSdkService.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/sdks/ICrashReportingSdk.h"
#include "shell/services/preferences/IPreferences.h"

namespace corvalla::outside::sdk {

// Starts the crash-reporting and analytics SDK as it is made: once the SDK's dependency check
// answers "available" it takes the app instance (a separately named one in debug builds), switches
// analytics collection on exactly when consent is stored, lets the logger forward its errors to the
// crash reporter and reports itself initialised. Any other answer is logged as an error and leaves
// all of it off until the next start.
class CrashReportingSdkService final : public ICrashReportingSdkService {
public:
    static constexpr std::string_view KDevelopmentAppName = "Development";

    using Interfaces = platform::di::Interfaces<ICrashReportingSdkService>;
    using Dependencies =
        platform::di::Deps<foundation::logging::ILogger, foundation::logging::ICrashReportLogger,
                           foundation::lifetime::IDisposer, shell::services::preferences::IPreferences,
                           debug::IDebugService, platform::sdks::ICrashReportingSdk>;
    CrashReportingSdkService(std::shared_ptr<foundation::logging::ILogger> logger,
                             std::shared_ptr<foundation::logging::ICrashReportLogger> crashReportLogger,
                             std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                             std::shared_ptr<shell::services::preferences::IPreferences> preferences,
                             std::shared_ptr<debug::IDebugService> debugService,
                             std::shared_ptr<platform::sdks::ICrashReportingSdk> sdk);
    ~CrashReportingSdkService() override;

    const platform::rx::IReadOnlyReactiveProperty<bool>& Initialized() const override { return initialized_; }
    // The app instance reports go to, once the SDK is ready.
    const std::optional<std::string>& SdkApp() const { return sdkApp_; }

private:
    void OnDependenciesChecked(platform::sdks::CrashReportingDependencyStatus status);

    std::shared_ptr<foundation::logging::ILogger> logger_;
    std::shared_ptr<foundation::logging::ICrashReportLogger> crashReportLogger_;
    std::shared_ptr<shell::services::preferences::IPreferences> preferences_;
    std::shared_ptr<debug::IDebugService> debugService_;
    std::shared_ptr<platform::sdks::ICrashReportingSdk> sdk_;
    platform::rx::ReactiveProperty<bool> initialized_{false};
    std::optional<std::string> sdkApp_;
    // The SDK may answer after the service has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corvalla::outside::sdk
