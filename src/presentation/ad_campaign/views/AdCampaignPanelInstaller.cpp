/*
 * Registers the boost feature with the container: the factory for HUD button controllers, the
 * panel view with the services it is built from, and the panel controller that drives it.
 */
#include "presentation/ad_campaign/views/AdCampaignPanelInstaller.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/ad_campaign/AdCampaignHudButtonController.h"
#include "presentation/ad_campaign/AdCampaignPanelController.h"
#include "presentation/ad_campaign/views/AdCampaignPanelView.h"

namespace corvalla::presentation::ad_campaign::views {

void AdCampaignPanelInstaller::InstallBindings(platform::di::Context& context) {
    context.BindFactory<AdCampaignHudButtonController::Factory>();
    context.Bind<IAdCampaignPanelView>()
        .FromMethod([](platform::di::Context& c) {
            // Resolves from the context handed to the lambda, so nothing is captured from
            // InstallBindings.
            return std::make_shared<AdCampaignPanelView>(c.Resolve<platform::ui::UiSystem>(),
                                                         c.Resolve<ui_kit::views::WidgetBuilder>(),
                                                         c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
    // NonLazy, so the controller is made without being asked for; it takes its view as a Lazy.
    context.BindInterfacesAndSelfTo<AdCampaignPanelController>().AsSingle().NonLazy();
}

}  // namespace corvalla::presentation::ad_campaign::views
