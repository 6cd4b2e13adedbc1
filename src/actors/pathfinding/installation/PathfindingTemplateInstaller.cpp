/*
 * Checks the graph and parent at construction, so a missing one fails here and not later inside
 * the factory that builds the navigation grid.
 */
#include "actors/pathfinding/installation/PathfindingTemplateInstaller.h"

#include <utility>

#include "actors/waypoints/NavigationGridBuilder.h"
#include "platform/core/Errors.h"

namespace corvalla::actors::pathfinding::installation {

PathfindingTemplateInstaller::PathfindingTemplateInstaller(
    std::shared_ptr<waypoints::WaypointGraph> graph, std::shared_ptr<platform::engine::SceneObject> parent)
    : graph_(std::move(graph)), parent_(std::move(parent)) {
    if (!graph_) {
        throw platform::core::ArgumentNullError("graph");
    }
    if (!parent_) {
        throw platform::core::ArgumentNullError("parent");
    }
}

void PathfindingTemplateInstaller::InstallBindings(platform::di::Context& context) {
    // The lambda copies both shared pointers instead of capturing this, so the factory does not
    // depend on the installer, possibly a temporary, staying alive.
    context.Bind<waypoints::ISceneNavigationData>()
        .FromMethod([graph = graph_, parent = parent_] {
            return waypoints::NavigationGridBuilder::Build(graph, parent);
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace corvalla::actors::pathfinding::installation
