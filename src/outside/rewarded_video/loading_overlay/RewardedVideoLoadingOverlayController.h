/*
 * Declares the link between the overlay's flag and its view. The constructor only stores the two,
 * and nothing reaches the view before Initialize subscribes. The disposer that holds the
 * subscription is no constructor argument but is listed under PostInject.
 */
#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "outside/rewarded_video/loading_overlay/IRewardedVideoLoadingOverlayProvider.h"
#include "outside/rewarded_video/loading_overlay/IRewardedVideoLoadingOverlayView.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"

namespace corvalla::outside::rewarded_video::loading_overlay {

// Shows the overlay while a video loads; at start this hides it.
class RewardedVideoLoadingOverlayController final : public foundation::lifetime::AbstractDisposableFeature,
                                                    public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Dependencies = platform::di::Deps<IRewardedVideoLoadingOverlayView, IRewardedVideoLoadingOverlayProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    RewardedVideoLoadingOverlayController(std::shared_ptr<IRewardedVideoLoadingOverlayView> view,
                                          std::shared_ptr<IRewardedVideoLoadingOverlayProvider> provider);

    // Meant to run once: a second call would add a second subscription and send every change to
    // the view twice.
    void Initialize() override;

private:
    std::shared_ptr<IRewardedVideoLoadingOverlayView> view_;
    // Held because ShowOverlay returns a reference, which needs its owner alive.
    std::shared_ptr<IRewardedVideoLoadingOverlayProvider> provider_;
};

}  // namespace corvalla::outside::rewarded_video::loading_overlay
