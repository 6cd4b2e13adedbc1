/*
 * Binds one shared view behind the pop-up's interface and one controller that takes that view
 * lazily. The view's parts are resolved from the container when the method below runs.
 */
#include "presentation/idle_cash/views/IdleCashPopupInstaller.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/idle_cash/IdleCashPopupController.h"
#include "presentation/idle_cash/views/IdleCashPopupView.h"

namespace corvalla::presentation::idle_cash::views {

void IdleCashPopupInstaller::InstallBindings(platform::di::Context& context) {
    // Single, so whoever resolves the interface gets the same drawn pop-up. Unlike the controller
    // below it is not asked for at start.
    context.Bind<IIdleCashPopupView>()
        .FromMethod([](platform::di::Context& c) {
            return std::make_shared<IdleCashPopupView>(c.Resolve<platform::ui::UiSystem>(),
                                                       c.Resolve<ui_kit::views::WidgetBuilder>(),
                                                       c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
    // Made at start, so it listens before the offline timer's first value.
    context.BindInterfacesAndSelfTo<IdleCashPopupController>().AsSingle().NonLazy();
}

}  // namespace corvalla::presentation::idle_cash::views
