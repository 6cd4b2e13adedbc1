/*
 * Passes the provider's flag on to the view, from Initialize onwards.
 */
#include "outside/rewarded_video/loading_overlay/RewardedVideoLoadingOverlayController.h"

namespace corvalla::outside::rewarded_video::loading_overlay {

RewardedVideoLoadingOverlayController::RewardedVideoLoadingOverlayController(
    std::shared_ptr<IRewardedVideoLoadingOverlayView> view, std::shared_ptr<IRewardedVideoLoadingOverlayProvider> provider)
    : view_(std::move(view)), provider_(std::move(provider)) {}

void RewardedVideoLoadingOverlayController::Initialize() {
    // The callback captures this, so the subscription is handed to disposer_ to end with the
    // feature's lifetime.
    disposer_->Add(provider_->ShowOverlay().Subscribe([this](bool show) { view_->Show(show); }));
}

}  // namespace corvalla::outside::rewarded_video::loading_overlay
