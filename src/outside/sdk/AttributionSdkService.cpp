/*
 * Wires the attribution SDK to the callback receiver and the preferences, then starts it.
 * Initialize sets the debug mode, hands over the key, store id and listener, and calls Start last.
 * Data comes back through one subscription to both data streams, which is handed to the disposer.
 */
#include "outside/sdk/AttributionSdkService.h"

#include <string>

namespace corvalla::outside::sdk {

AttributionSdkService::AttributionSdkService(
    std::shared_ptr<IAttributionSdkConfig> config, std::shared_ptr<IAttributionCallbacks> callbacks,
    std::shared_ptr<shell::services::preferences::IPreferences> preferences,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<debug::IDebugService> debugService, std::shared_ptr<platform::sdks::IAttributionSdk> sdk)
    : config_(std::move(config)),
      callbacks_(std::move(callbacks)),
      preferences_(std::move(preferences)),
      disposer_(std::move(disposer)),
      debugService_(std::move(debugService)),
      sdk_(std::move(sdk)) {}

void AttributionSdkService::Initialize() {
    sdk_->SetDebug(debugService_->IsDebug());
    sdk_->Initialize(config_->DevKey(), config_->StoreAppId(), callbacks_->CallbackObject());
    // Subscribed before the start, so an answer the SDK gives at once is not missed either way.
    disposer_->Add(callbacks_->OnConversionDataSuccess()
                       .Merge(callbacks_->OnAppOpenAttribution())
                       .Subscribe([preferences = preferences_](const AttributionData& data) {
                           // Data with "af_status" set to "Organic" stores "Organic"; a missing
                           // key or a null value leaves the stored status as it was. The lambda
                           // holds the preferences, not the service, so it does not depend on this
                           // object's lifetime.
                           auto status = data.find(std::string(KOrganicStatusKey));
                           if (status != data.end() && status->second) {
                               preferences->SetOrganic(*status->second);
                           }
                       }));
    sdk_->Start();
}

}  // namespace corvalla::outside::sdk
