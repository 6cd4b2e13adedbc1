/*
 * Binds the five view seams of the areas to instances made beforehand. The constructor refuses an
 * incomplete set, so a missing view shows up when the installer is made and not when a controller
 * first asks for it.
 */
#include "world/installation/WorldAreaTemplateInstaller.h"

#include "platform/core/Errors.h"

namespace corvalla::world::installation {

WorldAreaTemplateInstaller::WorldAreaTemplateInstaller(WorldAreaViews views) : views_(std::move(views)) {
    // The checks read the member because the argument has been moved from. They follow the order
    // of the struct's fields, which settles the name reported when several are missing.
    if (!views_.roomViews) {
        throw platform::core::ArgumentNullError("roomViews");
    }
    if (!views_.tableViews) {
        throw platform::core::ArgumentNullError("tableViews");
    }
    if (!views_.anchors) {
        throw platform::core::ArgumentNullError("anchors");
    }
    if (!views_.viewControllers) {
        throw platform::core::ArgumentNullError("viewControllers");
    }
    if (!views_.entranceDoor) {
        throw platform::core::ArgumentNullError("entranceDoor");
    }
}

void WorldAreaTemplateInstaller::InstallBindings(platform::di::Context& context) {
    context.Bind<rooms::IRoomViewFactory>().FromInstance(views_.roomViews);
    context.Bind<dining_room::ITableViewFactory>().FromInstance(views_.tableViews);
    context.Bind<rooms::IWorldAreaAnchors>().FromInstance(views_.anchors);
    context.Bind<rooms::IAreaViewControllers>().FromInstance(views_.viewControllers);
    context.Bind<restaurant::IEntranceDoorView>().FromInstance(views_.entranceDoor);
}

}  // namespace corvalla::world::installation
