#include "presentation/instant_cash/views/InstantCashPanelInstaller.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/instant_cash/InstantCashCharacterBubbleController.h"
#include "presentation/instant_cash/views/InstantCashCharacterPanelView.h"

namespace corvalla::presentation::instant_cash::views {

void InstantCashPanelInstaller::InstallBindings(platform::di::Context& context) {
    context.Bind<economy::instant_cash::IInstantCashCharacterPanelView>()
        .FromMethod([](platform::di::Context& c) {
            return std::make_shared<InstantCashCharacterPanelView>(
                c.Resolve<platform::ui::UiSystem>(), c.Resolve<ui_kit::views::WidgetBuilder>(),
                c.Resolve<platform::tween::TweenRunner>(), c.Resolve<InstantCashConfig>());
        })
        .AsSingle();
    context.BindFactory<InstantCashCharacterBubbleController::Factory>();
}

}  // namespace corvalla::presentation::instant_cash::views
