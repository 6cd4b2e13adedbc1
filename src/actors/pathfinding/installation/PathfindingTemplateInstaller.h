#pragma once

#include <memory>

#include "actors/waypoints/WaypointGraph.h"
#include "platform/di/Context.h"
#include "platform/engine/SceneObject.h"

namespace corvalla::actors::pathfinding::installation {

// Binds ISceneNavigationData to the navigation grid of the scene's waypoint graph (the graph of
// the world layout, data/world/layout.json), built under parent when the context starts, so
// the grid is in the scene before anything asks for a waypoint.
//   context.Install(PathfindingTemplateInstaller(layout.graph, worldRoot));
//   or context.Install<PathfindingTemplateInstaller>(layout.graph, worldRoot);
class PathfindingTemplateInstaller : public platform::di::IInstaller {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<waypoints::WaypointGraph>>,
                           platform::di::Arg<std::shared_ptr<platform::engine::SceneObject>>>;
    // ArgumentNullError without a graph or parent.
    PathfindingTemplateInstaller(std::shared_ptr<waypoints::WaypointGraph> graph,
                                 std::shared_ptr<platform::engine::SceneObject> parent);

    void InstallBindings(platform::di::Context& context) override;

private:
    std::shared_ptr<waypoints::WaypointGraph> graph_;
    std::shared_ptr<platform::engine::SceneObject> parent_;
};

}  // namespace corvalla::actors::pathfinding::installation
