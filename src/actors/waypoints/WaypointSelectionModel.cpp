/*
 * Sorts the waypoints into two maps in the constructor and answers queries from them, so a lookup
 * doesn't walk the grid. Occupancy is not indexed but asked of the waypoint at query time.
 */
#include "actors/waypoints/WaypointSelectionModel.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::actors::waypoints {

WaypointSelectionModel::WaypointSelectionModel(std::shared_ptr<ISceneNavigationData> navigationData)
    : navigationData_(std::move(navigationData)) {
    waypoints_ = navigationData_->GetWaypoints();
    for (IWaypoint* waypoint : waypoints_) {
        if (const IWorldLocation* location = waypoint->WorldLocation()) {
            worldLocations_[location->Location()].push_back(waypoint);
        }
        // Independent of the place above: a waypoint with both lands in both maps, one with
        // neither in no map.
        if (const IInteractionPoint* point = waypoint->InteractionPoint()) {
            interactions_[point->Interaction()].push_back(waypoint);
        }
    }
}

IWaypoint* WaypointSelectionModel::FindFreeWaypoint(WorldLocation location) const {
    const auto it = worldLocations_.find(location);
    if (it == worldLocations_.end()) {
        return nullptr;
    }
    for (IWaypoint* waypoint : it->second) {
        if (IsFree(*waypoint)) {
            return waypoint;
        }
    }
    return nullptr;
}

// Occupied waypoints are included. An unknown kind gets the shared empty list, so the returned
// reference is valid for the model's lifetime.
const std::vector<IWaypoint*>& WaypointSelectionModel::GetAll(Interaction interaction) const {
    const auto it = interactions_.find(interaction);
    return it == interactions_.end() ? none_ : it->second;
}

bool WaypointSelectionModel::IsFree(const IWaypoint& waypoint) {
    // A waypoint without an interaction point has nothing to occupy and counts as free.
    const IInteractionPoint* point = waypoint.InteractionPoint();
    return point == nullptr || !point->IsOccupied();
}

}  // namespace corvalla::actors::waypoints
