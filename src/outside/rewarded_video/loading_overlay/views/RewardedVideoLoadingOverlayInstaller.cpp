/*
 * Binds the three parts of the loading overlay, each as a single instance, building the view by
 * hand and leaving the other two to the container.
 */
#include "outside/rewarded_video/loading_overlay/views/RewardedVideoLoadingOverlayInstaller.h"

#include "outside/rewarded_video/loading_overlay/RewardedVideoLoadingOverlayController.h"
#include "outside/rewarded_video/loading_overlay/RewardedVideoLoadingOverlayModel.h"
#include "outside/rewarded_video/loading_overlay/views/RewardedVideoLoadingOverlayView.h"

namespace corvalla::outside::rewarded_video::loading_overlay::views {

namespace di = platform::di;

void RewardedVideoLoadingOverlayInstaller::InstallBindings(di::Context& context) {
    context.Bind<IRewardedVideoLoadingOverlayView>()
        .FromMethod([](di::Context& c) {
            // Built by hand because the constructor takes the WidgetBuilder by reference. The view
            // uses the builder only while constructing and keeps no reference, so the resolved
            // pointer need only last for this call.
            return std::make_shared<RewardedVideoLoadingOverlayView>(
                c.Resolve<platform::ui::UiSystem>(), *c.Resolve<presentation::ui_kit::views::WidgetBuilder>(),
                c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
    context.BindInterfacesTo<RewardedVideoLoadingOverlayModel>().AsSingle();
    context.BindInterfacesAndSelfTo<RewardedVideoLoadingOverlayController>().AsSingle();
}

}  // namespace corvalla::outside::rewarded_video::loading_overlay::views
