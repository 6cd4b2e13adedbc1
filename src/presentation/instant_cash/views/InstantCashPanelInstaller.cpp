/*
 * Registers the VIP offer's views, controllers and factories with the dependency container. The
 * two views are built by lambdas that resolve the UI system, the widget builder and a tween runner
 * or camera. Consumers ask for the view interfaces, so the concrete view classes are named only
 * here.
 */
#include "presentation/instant_cash/views/InstantCashPanelInstaller.h"

#include "platform/render/Camera.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/instant_cash/InstantCashActorController.h"
#include "presentation/instant_cash/InstantCashActorViews.h"
#include "presentation/instant_cash/InstantCashCharacterBubbleController.h"
#include "presentation/instant_cash/InstantCashCharacterPanelController.h"
#include "presentation/instant_cash/views/InstantCashCharacterPanelView.h"
#include "presentation/instant_cash/views/InstantCashCharacterView.h"

namespace corvalla::presentation::instant_cash::views {

// The lambdas resolve their dependencies when they run, not when they are bound. The UI system,
// widget builder, tween runner and camera therefore have to be available by the time a view is
// first requested, not necessarily before this call.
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
    // Binds a factory and not an instance, so whoever needs a bubble controller creates it through
    // the factory.
    context.BindFactory<InstantCashCharacterBubbleController::Factory>();
    // The guest's world button, attached by the VIP spawner to the guest's actor.
    context.Bind<economy::instant_cash::IInstantCashCharacterView>()
        .FromMethod([](platform::di::Context& c) {
            // The builder is passed by reference, unlike for the panel above, because this view
            // uses it only inside its constructor and does not keep it.
            return std::make_shared<InstantCashCharacterView>(c.Resolve<platform::ui::UiSystem>(),
                                                              *c.Resolve<ui_kit::views::WidgetBuilder>(),
                                                              c.Resolve<platform::render::Camera>());
        })
        .AsSingle();
    context.BindFactory<InstantCashActorController::Factory>();
    // Can be resolved by its own type or by its interfaces, with one instance behind them all.
    // Unlike the panel controller it is not marked NonLazy, so nothing here asks for it to be made
    // at start.
    context.BindInterfacesAndSelfTo<InstantCashActorViews>().AsSingle();
}

}  // namespace corvalla::presentation::instant_cash::views
