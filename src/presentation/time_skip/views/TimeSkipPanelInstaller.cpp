/*
 * Binds the offer panel's view and controller as single instances but only a factory for the HUD
 * bubble's controller, because that one needs a view handed to it at creation.
 */
#include "presentation/time_skip/views/TimeSkipPanelInstaller.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/time_skip/TimeSkipBubbleController.h"
#include "presentation/time_skip/TimeSkipPanelController.h"
#include "presentation/time_skip/views/TimeSkipPanelView.h"

namespace corvalla::presentation::time_skip::views {

void TimeSkipPanelInstaller::InstallBindings(platform::di::Context& context) {
    context.Bind<ITimeSkipPanelView>()
        .FromMethod([](platform::di::Context& c) {
            // The services are resolved when the view is made and not while this method runs, so
            // they may be bound by an installer that comes later.
            return std::make_shared<TimeSkipPanelView>(c.Resolve<platform::ui::UiSystem>(),
                                                       c.Resolve<ui_kit::views::WidgetBuilder>(),
                                                       c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
    context.BindInterfacesAndSelfTo<TimeSkipPanelController>().AsSingle().NonLazy();
    // No bubble controller exists after this line; one is made when the factory is called with a
    // bubble view.
    context.BindFactory<TimeSkipBubbleController::Factory>();
}

}  // namespace corvalla::presentation::time_skip::views
