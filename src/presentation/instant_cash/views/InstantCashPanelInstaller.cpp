#include "presentation/instant_cash/views/InstantCashPanelInstaller.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/instant_cash/InstantCashActorController.h"
#include "presentation/instant_cash/InstantCashCharacterBubbleController.h"
#include "presentation/instant_cash/InstantCashCharacterPanelController.h"
#include "presentation/instant_cash/views/InstantCashCharacterPanelView.h"

namespace corvalla::presentation::instant_cash::views {

void InstantCashPanelInstaller::InstallBindings(platform::di::Context& context) {
    context.Bind<IInstantCashCharacterPanelView>()
        .FromMethod([](platform::di::Context& c) {
            return std::make_shared<InstantCashCharacterPanelView>(c.Resolve<platform::ui::UiSystem>(),
                                                                   c.Resolve<ui_kit::views::WidgetBuilder>(),
                                                                   c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
    // Made at start: it answers panel requests and closes the offer with every visit.
    context.BindInterfacesAndSelfTo<InstantCashCharacterPanelController>().AsSingle().NonLazy();
    context.BindFactory<InstantCashCharacterBubbleController::Factory>();
    context.BindFactory<InstantCashActorController::Factory>();
}

}  // namespace corvalla::presentation::instant_cash::views
