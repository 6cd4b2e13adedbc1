/*
 * Ties a waypoint to a component that holds it by plain reference and shares ownership of the
 * graph.
 */
#include "actors/waypoints/WaypointComponent.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/engine/SceneObject.h"

namespace corvalla::actors::waypoints {

WaypointComponent::WaypointComponent(std::shared_ptr<WaypointGraph> graph, waypoints::Waypoint& waypoint)
    : graph_(std::move(graph)), waypoint_(waypoint) {
    // Checks the member, since the parameter is empty after the move.
    if (!graph_) {
        throw platform::core::ArgumentNullError("graph");
    }
}

}  // namespace corvalla::actors::waypoints
