/*
 * Builds a path and rejects an empty or null-holding list, so Top and Bottom have an element to
 * return and readers need no null check.
 */
#include "actors/pathfinding/Path.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::actors::pathfinding {

Path::Path(std::vector<waypoints::IWaypoint*> walkingOrder) : waypoints_(std::move(walkingOrder)) {
    if (waypoints_.empty()) {
        throw platform::core::ArgumentError("A path holds at least its start waypoint");
    }
    if (std::find(waypoints_.begin(), waypoints_.end(), nullptr) != waypoints_.end()) {
        throw platform::core::ArgumentNullError("walkingOrder");
    }
}

}  // namespace corvalla::actors::pathfinding
