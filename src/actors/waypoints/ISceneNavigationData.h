#pragma once

#include <vector>

#include "actors/waypoints/IWaypoint.h"

namespace corvalla::actors::waypoints {

// The navigation grid of the game scene: every waypoint, in grid order.
class ISceneNavigationData {
public:
    virtual ~ISceneNavigationData() = default;

    virtual const std::vector<IWaypoint*>& GetWaypoints() const = 0;
};

}  // namespace corvalla::actors::waypoints
