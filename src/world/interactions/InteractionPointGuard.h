#pragma once

#include "actors/waypoints/IWaypoint.h"
#include "platform/core/Errors.h"

namespace corvalla::world::interactions {

// The check every spot model makes of its waypoint when it is made.
struct InteractionPointGuard {
    // The waypoint itself; ArgumentNullError naming "InteractionPoint" when it carries no
    // interaction point (or is null): a broken world.
    static actors::waypoints::IWaypoint* Require(actors::waypoints::IWaypoint* waypoint) {
        if (waypoint == nullptr || waypoint->InteractionPoint() == nullptr) {
            throw platform::core::ArgumentNullError("InteractionPoint");
        }
        return waypoint;
    }
};

}  // namespace corvalla::world::interactions
