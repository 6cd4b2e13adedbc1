/*
 * Declares the source of the overlay's flag, derived from the rewarded-video service's state.
 * Initialize connects the two; until then the flag keeps its initial value whatever the service
 * does. Readers get the flag as a read-only property, so only this class changes it.
 */
#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "outside/rewarded_video/IRewardedVideoService.h"
#include "outside/rewarded_video/loading_overlay/IRewardedVideoLoadingOverlayProvider.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::outside::rewarded_video::loading_overlay {

class RewardedVideoLoadingOverlayModel final : public foundation::lifetime::AbstractDisposableFeature,
                                               public IRewardedVideoLoadingOverlayProvider,
                                               public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<IRewardedVideoLoadingOverlayProvider, platform::di::IInitializable>;
    using Dependencies = platform::di::Deps<IRewardedVideoService>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    explicit RewardedVideoLoadingOverlayModel(std::shared_ptr<IRewardedVideoService> rewardedVideoService);

    void Initialize() override;
    // Returns a reference to a member, so a caller must not use it after the model is gone.
    const platform::rx::IReadOnlyReactiveProperty<bool>& ShowOverlay() const override { return showOverlay_; }

private:
    std::shared_ptr<IRewardedVideoService> rewardedVideoService_;
    // False matches the service's Ready state, so a reader that comes before Initialize sees no
    // overlay.
    platform::rx::ReactiveProperty<bool> showOverlay_{false};
};

}  // namespace corvalla::outside::rewarded_video::loading_overlay
