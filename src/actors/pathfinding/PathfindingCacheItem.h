#pragma once

#include "actors/pathfinding/Path.h"

namespace corvalla::actors::pathfinding {

// One kept path with the result of its last validation.
class PathfindingCacheItem {
public:
    explicit PathfindingCacheItem(PathPtr path);

    const PathPtr& Path() const { return path_; }
    waypoints::IWaypoint* Start() const { return path_->Top(); }
    waypoints::IWaypoint* End() const { return path_->Bottom(); }
    bool IsStale() const { return isStale_; }

    // True when every waypoint of the path is traversable; remembers the opposite as IsStale.
    bool Validate();

private:
    PathPtr path_;
    bool isStale_ = false;
};

}  // namespace corvalla::actors::pathfinding
