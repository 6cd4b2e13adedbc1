#pragma once

#include <vector>

#include "actors/waypoints/IWaypoint.h"
#include "actors/waypoints/Interaction.h"
#include "actors/waypoints/WorldLocation.h"

namespace corvalla::actors::waypoints {

// Finds waypoints by named place and by interaction kind.
class IWaypointSelectionProvider {
public:
    virtual ~IWaypointSelectionProvider() = default;

    // The first waypoint of that place, in grid order, that has no interaction point or whose
    // point is not occupied; null when there is none.
    virtual IWaypoint* FindFreeWaypoint(WorldLocation location) const = 0;
    // Every waypoint whose interaction point has that kind, in grid order; an empty list for a
    // kind without spots.
    virtual const std::vector<IWaypoint*>& GetAll(Interaction interaction) const = 0;
};

}  // namespace corvalla::actors::waypoints
