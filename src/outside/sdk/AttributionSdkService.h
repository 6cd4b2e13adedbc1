#pragma once

#include <memory>
#include <string_view>

#include "foundation/lifetime/IDisposer.h"
#include "outside/debug/IDebugService.h"
#include "outside/sdk/IAttributionCallbacks.h"
#include "outside/sdk/IAttributionSdkConfig.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/sdks/IAttributionSdk.h"
#include "shell/services/preferences/IPreferences.h"

namespace corvalla::outside::sdk {

// Starts the attribution SDK (in its debug mode in debug builds) and stores the install's status
// from every conversion or app-open attribution that carries one: the telemetry counts the install
// as organic when the stored status is "Organic".
class AttributionSdkService final : public platform::di::IInitializable {
public:
    static constexpr std::string_view KOrganicStatusKey = "af_status";

    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<IAttributionSdkConfig, IAttributionCallbacks,
                           shell::services::preferences::IPreferences, foundation::lifetime::IDisposer,
                           debug::IDebugService, platform::sdks::IAttributionSdk>;
    AttributionSdkService(std::shared_ptr<IAttributionSdkConfig> config,
                          std::shared_ptr<IAttributionCallbacks> callbacks,
                          std::shared_ptr<shell::services::preferences::IPreferences> preferences,
                          std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                          std::shared_ptr<debug::IDebugService> debugService,
                          std::shared_ptr<platform::sdks::IAttributionSdk> sdk);

    void Initialize() override;

private:
    std::shared_ptr<IAttributionSdkConfig> config_;
    std::shared_ptr<IAttributionCallbacks> callbacks_;
    std::shared_ptr<shell::services::preferences::IPreferences> preferences_;
    std::shared_ptr<foundation::lifetime::IDisposer> disposer_;
    std::shared_ptr<debug::IDebugService> debugService_;
    std::shared_ptr<platform::sdks::IAttributionSdk> sdk_;
};

}  // namespace corvalla::outside::sdk
