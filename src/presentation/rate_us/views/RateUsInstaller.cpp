/*
 * Binds the rate-us view through a factory, which resolves what the view needs from the context
 * passed to it, and the controller as a single instance.
 */
#include "presentation/rate_us/views/RateUsInstaller.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/rate_us/RateUsPanelController.h"
#include "presentation/rate_us/views/RateUsPanelView.h"

namespace corvalla::presentation::rate_us::views {

namespace di = platform::di;

void RateUsInstaller::InstallBindings(di::Context& context) {
    context.Bind<IRateUsPanelView>()
        .FromMethod([](di::Context& c) {
            return std::make_shared<RateUsPanelView>(c.Resolve<platform::ui::UiSystem>(),
                                                     c.Resolve<ui_kit::views::WidgetBuilder>(),
                                                     c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
    // NonLazy creates the controller even if nothing resolves it. The view can still wait, since
    // the controller takes it as Lazy.
    context.BindInterfacesAndSelfTo<RateUsPanelController>().AsSingle().NonLazy();
}

}  // namespace corvalla::presentation::rate_us::views
