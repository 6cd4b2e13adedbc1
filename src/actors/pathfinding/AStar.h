#pragma once

#include <memory>
#include <vector>

#include "actors/pathfinding/IPathfindingAlgorithm.h"
#include "actors/pathfinding/IPathfindingCache.h"
#include "actors/pathfinding/SearchRecordMap.h"
#include "platform/di/Dependencies.h"

namespace corvalla::actors::pathfinding {

// Path search over the waypoint graph: a depth-first best-first walk guided by squared
// distances, asking the path cache first.
//
// From each waypoint it tries the traversable, not yet closed connections that pass the keep
// rule (no record yet, or a known cost so far not below the new one), best cost-plus-estimate
// first (ties keep connection order), and stops at the first branch that reaches the goal. The
// answer is therefore the first path found, not necessarily the cheapest. A connection listed
// twice in one waypoint's list is a broken graph and throws ArgumentError.
//
// Main thread only; the search reuses its scratch memory from call to call.
class AStar : public IPathfindingAlgorithm {
public:
    using Dependencies = platform::di::Deps<IPathfindingCache>;
    explicit AStar(std::shared_ptr<IPathfindingCache> pathfindingCache);

    // Cached path when there is a valid one; otherwise searches and caches what it found.
    bool TryFindPath(waypoints::IWaypoint* start, waypoints::IWaypoint* end, PathPtr& path) override;

    // The search alone, without the cache: the path found, or null.
    PathPtr FindPath(waypoints::IWaypoint* start, waypoints::IWaypoint* goal);

private:
    struct Candidate {
        waypoints::IWaypoint* waypoint;
        SearchRecord record;
        bool known;           // had a record before this expansion
        float knownDistance;  // that record's cost so far
    };

    bool Search(waypoints::IWaypoint* goal, waypoints::IWaypoint* node);
    void ProcessNode(waypoints::IWaypoint* node, float nodeDistance);
    PathPtr CompilePath(waypoints::IWaypoint* goal);

    std::shared_ptr<IPathfindingCache> pathfindingCache_;
    SearchRecordMap records_;
    platform::core::Vector3 goalPosition_;
    // Candidate lists of every expansion on the recursion stack, one range per level.
    std::vector<Candidate> candidates_;
};

}  // namespace corvalla::actors::pathfinding
