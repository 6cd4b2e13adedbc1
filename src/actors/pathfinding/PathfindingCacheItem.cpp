/*
 * Wraps one path, which must not be null, and rechecks on demand whether it can still be walked.
 */
#include "actors/pathfinding/PathfindingCacheItem.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::actors::pathfinding {

PathfindingCacheItem::PathfindingCacheItem(PathPtr path) : path_(std::move(path)) {
    if (!path_) {
        throw platform::core::ArgumentNullError("path");
    }
}

bool PathfindingCacheItem::Validate() {
    // all_of is true for an empty range, so a path without waypoints counts as valid.
    const bool valid = std::all_of(path_->begin(), path_->end(), [](const waypoints::IWaypoint* waypoint) {
        return waypoint->Traversable();
    });
    isStale_ = !valid;
    return valid;
}

}  // namespace corvalla::actors::pathfinding
