#pragma once

#include "actors/pathfinding/Path.h"
#include "actors/waypoints/IWaypoint.h"

namespace corvalla::actors::pathfinding {

class IPathfindingAlgorithm {
public:
    virtual ~IPathfindingAlgorithm() = default;

    // Whether the end can be reached from the start over traversable waypoints; when it can,
    // path receives the walk (start on top). Otherwise path is reset.
    virtual bool TryFindPath(waypoints::IWaypoint* start, waypoints::IWaypoint* end, PathPtr& path) = 0;
};

}  // namespace corvalla::actors::pathfinding
