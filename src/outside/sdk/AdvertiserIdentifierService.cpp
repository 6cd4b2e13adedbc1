/*
 * Loads the stored id in the constructor, writes changes back through a subscription, and updates
 * the id when the platform answers.
 */
#include "outside/sdk/AdvertiserIdentifierService.h"

namespace corvalla::outside::sdk {

AdvertiserIdentifierService::AdvertiserIdentifierService(
    std::shared_ptr<shell::services::preferences::IPreferences> preferences,
    std::shared_ptr<foundation::logging::ILogger> logger,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<platform::sdks::IAdvertisingIdSource> source)
    : logger_(std::move(logger)), source_(std::move(source)), advertisingId_(preferences->AdvertisingId()) {
    // The callback captures preferences itself, which keeps the store alive without a member for
    // it.
    disposer->Add(advertisingId_.Subscribe(
        [preferences](const std::string& advertisingId) { preferences->SetAdvertisingId(advertisingId); }));
    disposer->Add(advertisingId_.AsDisposable());
}

void AdvertiserIdentifierService::Initialize() {
    // The answer may come after the service is gone and is then dropped. weak_from_this needs a
    // shared_ptr owner, which doesn't exist yet during construction, so the request belongs here.
    source_->RequestAdvertisingId(
        [weak = weak_from_this()](const platform::sdks::AdvertisingIdAnswer& answer) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            if (!answer.trackingAllowed) {
                self->advertisingId_.SetValue(std::string());
            } else if (!answer.advertisingId.empty()) {
                self->advertisingId_.SetValue(answer.advertisingId);
            }
        });
}

}  // namespace corvalla::outside::sdk
