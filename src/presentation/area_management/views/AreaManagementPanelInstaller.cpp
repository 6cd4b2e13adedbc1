/*
 * Registers what the panel needs so that its parts meet through shared objects. The openers write
 * the chosen area into the models, and the panel controller and tab controllers work from those
 * same models. The view and the button factory are built by lambdas because their constructors
 * take engine objects, which the lambdas resolve from the context they are given.
 */
#include "presentation/area_management/views/AreaManagementPanelInstaller.h"

#include "economy/staff/StaffManagementSelectionModel.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/area_management/AreaManagementPanelController.h"
#include "presentation/area_management/OpenAreaManagementPanelController.h"
#include "presentation/area_management/views/AreaManagementPanelView.h"
#include "presentation/area_management/views/OpenAreaManagementPanelButton.h"
#include "presentation/camera/views/GameCameraView.h"
#include "presentation/components/AreaUpgradeTabModel.h"
#include "presentation/components/AreaUpgradesTabController.h"
#include "presentation/staff/StaffManagementTabController.h"
#include "world/area_management/AreaManagementPanelModel.h"

namespace corvalla::presentation::area_management::views {

namespace di = platform::di;
using ui_kit::views::WidgetBuilder;

void AreaManagementPanelInstaller::InstallBindings(di::Context& context) {
    context.Bind<IAreaManagementPanelView>()
        .FromMethod([](di::Context& c) {
            // Runs when the view is asked for, so the UI system, widget builder and tween runner
            // must be resolvable by then, not already while the bindings are installed.
            return std::make_shared<AreaManagementPanelView>(c.Resolve<platform::ui::UiSystem>(),
                                                             c.Resolve<WidgetBuilder>(),
                                                             c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
    // One instance behind all its interfaces: what an opener writes through the modifier is what
    // the panel controller reads through the provider.
    context.BindInterfacesTo<world::area_management::AreaManagementPanelModel>().AsSingle();
    // NonLazy, so the controller does not wait for someone to ask for it; its view comes in as
    // Lazy and need not be built at the same moment.
    context.BindInterfacesAndSelfTo<AreaManagementPanelController>().AsSingle().NonLazy();
    context.BindInterfacesTo<components::AreaUpgradeTabModel>().AsSingle();
    context.BindInterfacesTo<economy::staff::StaffManagementSelectionModel>().AsSingle().NonLazy();
    // A factory instead of a single instance, since each area needs its own opener with its own
    // view, components and unlock flag.
    context.BindFactory<OpenAreaManagementPanelController::Factory>();
    context.BindFactory<components::AreaUpgradesTabController::Factory>();
    context.BindFactory<staff::StaffManagementTabController::Factory>();
    context.Bind<IOpenAreaManagementPanelButtonFactory>()
        .FromMethod([](di::Context& c) {
            return std::make_shared<OpenAreaManagementPanelButtonFactory>(
                c.Resolve<platform::ui::UiSystem>(), c.Resolve<WidgetBuilder>(),
                // The game camera's own, also in a headless game (which has no window camera).
                c.Resolve<camera::views::GameCameraView>()->RenderCamera());
        })
        .AsSingle();
}

}  // namespace corvalla::presentation::area_management::views
