/*
 * Starts the social SDK and lets it pause the game. Initialize either activates the app straight
 * away or registers two callbacks: one activates the app once the SDK is up, the other stops and
 * restores the clock.
 */
#include "outside/sdk/SocialSdkService.h"

#include "foundation/logging/LoggerExtensions.h"

namespace corvalla::outside::sdk {

SocialSdkService::SocialSdkService(std::shared_ptr<foundation::logging::ILogger> logger,
                                   std::shared_ptr<platform::engine::EngineClock> clock,
                                   std::shared_ptr<platform::sdks::ISocialSdk> sdk)
    : logger_(std::move(logger)), clock_(std::move(clock)), sdk_(std::move(sdk)) {}

void SocialSdkService::Initialize() {
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        return;
    }
    // The callbacks hold the service weakly, so they neither keep it alive nor call it once it is
    // gone.
    std::weak_ptr<SocialSdkService> weak = weak_from_this();
    sdk_->Initialize(
        [weak] {
            if (auto self = weak.lock()) {
                self->OnInitialized();
            }
        },
        [weak](bool shown) {
            if (auto self = weak.lock()) {
                self->OnShowGame(shown);
            }
        });
}

void SocialSdkService::OnInitialized() {
    // The callback carries no result, so the SDK's own flag decides.
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
    } else {
        foundation::logging::LoggerExtensions::Error(*logger_, "Failed to initialize the social SDK");
    }
}

void SocialSdkService::OnShowGame(bool shown) {
    if (!shown) {
        // Hidden twice in a row: the scale to come back to is still the first one.
        if (!scaleWhileShown_) {
            scaleWhileShown_ = clock_->TimeScale();
        }
        clock_->SetTimeScale(0.0f);
    } else if (scaleWhileShown_) {
        // At scale 2, hiding stores 2 and sets 0; showing sets 2 again and clears the store.
        // Showing without an earlier hide leaves the clock alone.
        clock_->SetTimeScale(*scaleWhileShown_);
        scaleWhileShown_.reset();
    }
}

}  // namespace corvalla::outside::sdk
