/*
 * Reduces the video service's state to a flag: Started gives true, Ready gives false.
 */
#include "outside/rewarded_video/loading_overlay/RewardedVideoLoadingOverlayModel.h"

namespace corvalla::outside::rewarded_video::loading_overlay {

RewardedVideoLoadingOverlayModel::RewardedVideoLoadingOverlayModel(
    std::shared_ptr<IRewardedVideoService> rewardedVideoService)
    : rewardedVideoService_(std::move(rewardedVideoService)) {}

void RewardedVideoLoadingOverlayModel::Initialize() {
    // The callback writes to a member of this object, so disposer_ has to own the subscription.
    disposer_->Add(rewardedVideoService_->State().Subscribe(
        [this](VideoState state) { showOverlay_.SetValue(state == VideoState::Started); }));
}

}  // namespace corvalla::outside::rewarded_video::loading_overlay
