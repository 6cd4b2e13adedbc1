#include "presentation/idle_cash/views/IdleCashPopupInstaller.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/idle_cash/views/IdleCashPopupView.h"

namespace corvalla::presentation::idle_cash::views {

void IdleCashPopupInstaller::InstallBindings(platform::di::Context& context) {
    context.Bind<economy::idle_cash::pop_up::IIdleCashPopupView>()
        .FromMethod([](platform::di::Context& c) {
            return std::make_shared<IdleCashPopupView>(c.Resolve<platform::ui::UiSystem>(),
                                                       c.Resolve<ui_kit::views::WidgetBuilder>(),
                                                       c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
}

}  // namespace corvalla::presentation::idle_cash::views
