#pragma once

#include <memory>
#include <vector>

#include "actors/waypoints/IWaypoint.h"

namespace corvalla::actors::pathfinding {

// A walk over the waypoint graph, read like a stack from the top: the start on top, the goal at
// the bottom, start and goal included. Paths are immutable and shared: the path cache and every
// caller that asked for the same walk hold the same object.
class Path {
public:
    // The waypoints in walking order, start first; never empty.
    explicit Path(std::vector<waypoints::IWaypoint*> walkingOrder);

    waypoints::IWaypoint* Top() const { return waypoints_.front(); }
    waypoints::IWaypoint* Bottom() const { return waypoints_.back(); }
    std::size_t Size() const { return waypoints_.size(); }

    // Walking order, top (start) first.
    const std::vector<waypoints::IWaypoint*>& Waypoints() const { return waypoints_; }
    auto begin() const { return waypoints_.begin(); }
    auto end() const { return waypoints_.end(); }

private:
    std::vector<waypoints::IWaypoint*> waypoints_;
};

using PathPtr = std::shared_ptr<const Path>;

}  // namespace corvalla::actors::pathfinding
