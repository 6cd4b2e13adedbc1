#pragma once

#include <memory>
#include <vector>

#include "actors/waypoints/ISceneNavigationData.h"
#include "actors/waypoints/WaypointComponent.h"
#include "platform/engine/Component.h"

namespace corvalla::actors::waypoints {

// The root of the navigation grid in the scene. Its waypoints are those of every
// WaypointComponent on its object and below, depth first (inactive objects included: hiding
// art does not take a waypoint out of the grid), collected at the first call and fixed after.
class WaypointMeshComponent : public platform::engine::Component, public ISceneNavigationData {
public:
    const std::vector<IWaypoint*>& GetWaypoints() const override;

private:
    mutable bool collected_ = false;
    mutable std::vector<std::shared_ptr<WaypointComponent>> components_;  // keep the waypoints alive
    mutable std::vector<IWaypoint*> waypoints_;
};

}  // namespace corvalla::actors::waypoints
