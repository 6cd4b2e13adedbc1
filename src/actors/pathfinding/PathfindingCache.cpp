/*
 * Holds paths that were walkable when added and answers lookups by a linear scan; duplicates are
 * not merged, so the oldest walkable path for a pair wins.
 */
#include "actors/pathfinding/PathfindingCache.h"

#include <utility>

namespace corvalla::actors::pathfinding {

void PathfindingCache::Add(PathPtr path) {
    if (!path) {
        return;
    }
    PathfindingCacheItem item(std::move(path));
    if (item.Validate()) {
        cachedPaths_.push_back(std::move(item));
    }
}

bool PathfindingCache::TryRetrieve(waypoints::IWaypoint* start, waypoints::IWaypoint* end, PathPtr& path) {
    CleanCache();
    for (PathfindingCacheItem& item : cachedPaths_) {
        if (!item.Validate()) {
            continue;
        }
        // Waypoints are compared by address and in order, so a path from A to B does not answer B
        // to A.
        if (item.Start() == start && item.End() == end) {
            path = item.Path();
            return true;
        }
    }
    path.reset();
    return false;
}

void PathfindingCache::CleanCache() {
    std::erase_if(cachedPaths_, [](const PathfindingCacheItem& item) { return item.IsStale(); });
}

}  // namespace corvalla::actors::pathfinding
