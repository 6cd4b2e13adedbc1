#pragma once

#include <memory>

#include "actors/waypoints/WaypointGraph.h"
#include "actors/waypoints/WaypointMeshComponent.h"
#include "platform/engine/SceneObject.h"

namespace corvalla::actors::waypoints {

// Builds the navigation grid of a waypoint graph in the scene:
//   NavigationGrid                 WaypointMeshComponent, at the parent's origin
//     <waypoint name>              WaypointComponent, at the waypoint's authored position, with a
//                                  WorldLocationComponent and an InteractionPointComponent when
//                                  the waypoint has a place or a spot
//       Anchor <i>                 at the anchor's authored position
// in graph order. Authored positions are world-view coordinates, so moving the parent moves
// every waypoint and anchor with it: from then on their positions come from these objects.
class NavigationGridBuilder {
public:
    static constexpr const char* kRootName = "NavigationGrid";

    // ArgumentNullError without a graph or parent.
    static std::shared_ptr<WaypointMeshComponent> Build(
        const std::shared_ptr<WaypointGraph>& graph,
        const std::shared_ptr<platform::engine::SceneObject>& parent);
};

}  // namespace corvalla::actors::waypoints
