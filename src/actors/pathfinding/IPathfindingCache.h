#pragma once

#include "actors/pathfinding/Path.h"
#include "actors/waypoints/IWaypoint.h"

namespace corvalla::actors::pathfinding {

class IPathfindingCache {
public:
    virtual ~IPathfindingCache() = default;

    // Keeps a found path, unless it is missing or already runs through an untraversable waypoint.
    virtual void Add(PathPtr path) = 0;
    // A kept path from start to end whose waypoints are all still traversable.
    virtual bool TryRetrieve(waypoints::IWaypoint* start, waypoints::IWaypoint* end, PathPtr& path) = 0;
};

}  // namespace corvalla::actors::pathfinding
