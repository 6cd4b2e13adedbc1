/*
 * Maps three interfaces to their concrete classes as singletons, so everything resolved from the
 * context shares one waypoint selection and a path stored by one user of the cache can be found by
 * another.
 */
#include "actors/pathfinding/installation/PathfindingInstaller.h"

#include "actors/pathfinding/AStar.h"
#include "actors/pathfinding/PathfindingCache.h"
#include "actors/waypoints/WaypointSelectionModel.h"

namespace corvalla::actors::pathfinding::installation {

void PathfindingInstaller::InstallBindings(platform::di::Context& context) {
    context.Bind<waypoints::IWaypointSelectionProvider>().To<waypoints::WaypointSelectionModel>().AsSingle();
    context.Bind<IPathfindingCache>().To<PathfindingCache>().AsSingle();
    context.Bind<IPathfindingAlgorithm>().To<AStar>().AsSingle();
}

}  // namespace corvalla::actors::pathfinding::installation
