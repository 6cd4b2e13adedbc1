#pragma once

#include <vector>

#include "actors/pathfinding/IPathfindingCache.h"
#include "actors/pathfinding/PathfindingCacheItem.h"
#include "platform/di/Dependencies.h"

namespace corvalla::actors::pathfinding {

// The paths found so far, in the order they were found, keyed by their ordered (start, end)
// pair. A lookup first drops every item that failed its last validation, then validates the
// items in order up to the answer; so an item that went stale leaves on the lookup after the
// one that found it stale, even if its waypoints became traversable again in between.
class PathfindingCache : public IPathfindingCache {
public:
    using Dependencies = platform::di::Deps<>;
    PathfindingCache() = default;

    void Add(PathPtr path) override;
    bool TryRetrieve(waypoints::IWaypoint* start, waypoints::IWaypoint* end, PathPtr& path) override;

    std::size_t Count() const { return cachedPaths_.size(); }

private:
    void CleanCache();

    std::vector<PathfindingCacheItem> cachedPaths_;
};

}  // namespace corvalla::actors::pathfinding
