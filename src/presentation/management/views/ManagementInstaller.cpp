/*
 * Wires the build panel and the office's build button into the scene's container. The views are
 * built by hand-written factory methods that pull the UI system, widget builder and tween runner
 * from the context, while the controllers and the selection model are left for the container to
 * construct. The button's world position is worked out beforehand from the layout and handed to
 * the constructor, so binding needs no layout.
 */
#include "presentation/management/views/ManagementInstaller.h"

#include "platform/render/Camera.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/management/BuildItemController.h"
#include "presentation/management/DiningTableBuildItemController.h"
#include "presentation/management/ManagementPanelController.h"
#include "presentation/management/ManagementPanelSelectionModel.h"
#include "presentation/management/ManagerPanelCategoryController.h"
#include "presentation/management/OpenManagementPanelController.h"
#include "presentation/management/views/BuildItemView.h"
#include "presentation/management/views/DiningTableBuildItemView.h"
#include "presentation/management/views/ManagementPanelView.h"
#include "presentation/management/views/OpenManagementPanelView.h"
#include "world/AreaType.h"

namespace corvalla::presentation::management::views {

namespace di = platform::di;
using ui_kit::views::WidgetBuilder;

// Without an office the button falls back to the centre of the world, with no lift: a 20 by 12
// layout gives (10, 6). An office at (3, 5) gives (3, 5.4).
platform::core::Vector2 ManagementInstaller::OfficeButtonPosition(const actors::layout::WorldLayout& layout) {
    const auto* office = layout.FindArea(static_cast<int>(world::AreaType::Office));
    if (office == nullptr) {
        return {layout.size.x / 2.0f, layout.size.y / 2.0f};
    }
    return {office->position.x, office->position.y + 0.4f};
}

void ManagementInstaller::InstallBindings(di::Context& context) {
    // The position is copied into the lambda, so the factory does not depend on this installer
    // still existing when the view is first resolved. The camera is the one optional dependency
    // here and may arrive as null.
    context.Bind<IOpenManagementPanelView>()
        .FromMethod([position = officeButtonPosition_](di::Context& c) {
            return std::make_shared<OpenManagementPanelView>(c.Resolve<platform::ui::UiSystem>(), *c.Resolve<WidgetBuilder>(),
                                                             c.Resolve<platform::tween::TweenRunner>(),
                                                             c.TryResolve<platform::render::Camera>(), position);
        })
        .AsSingle();
    context.Bind<IManagementPanelView>()
        .FromMethod([](di::Context& c) {
            return std::make_shared<ManagementPanelView>(c.Resolve<platform::ui::UiSystem>(), c.Resolve<WidgetBuilder>(),
                                                         c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
    // Item views are transient because every card needs its own widgets; a single one would be
    // shared by all item controllers.
    context.Bind<IBuildItemView>()
        .FromMethod([](di::Context& c) { return std::make_shared<BuildItemView>(c.Resolve<WidgetBuilder>()); })
        .AsTransient();
    context.Bind<IDiningTableBuildItemView>()
        .FromMethod([](di::Context& c) { return std::make_shared<DiningTableBuildItemView>(c.Resolve<WidgetBuilder>()); })
        .AsTransient();
    context.BindInterfacesTo<ManagementPanelSelectionModel>().AsSingle();
    // Created eagerly: a panel controller registers its view type in its constructor, and a
    // request made before that finds nobody to open the panel.
    context.BindInterfacesAndSelfTo<OpenManagementPanelController>().AsSingle().NonLazy();
    context.BindInterfacesAndSelfTo<ManagementPanelController>().AsSingle().NonLazy();
    context.BindFactory<ManagerPanelCategoryController::Factory>();
    context.BindFactory<BuildItemController::Factory>();
    context.BindFactory<DiningTableBuildItemController::Factory>();
}

}  // namespace corvalla::presentation::management::views
