/*
 * Turns a waypoint's interaction point into a claimable spot. Nothing is cached here: each query
 * reads the point and each claim writes to it, so the constructor's guard must run first, as later
 * calls dereference the point unchecked.
 */
#include "world/interactions/DefaultInteractionModel.h"

#include "world/interactions/InteractionPointGuard.h"

namespace corvalla::world::interactions {

DefaultInteractionModel::DefaultInteractionModel(actors::waypoints::IWaypoint* waypoint)
    : waypoint_(InteractionPointGuard::Require(waypoint)) {}

bool DefaultInteractionModel::IsAvailable() const {
    return !waypoint_->InteractionPoint()->IsOccupied();
}

int DefaultInteractionModel::Capacity() const {
    return waypoint_->InteractionPoint()->SlotAmount();
}

void DefaultInteractionModel::Occupy() {
    waypoint_->InteractionPoint()->SetIsOccupied(true);
}

void DefaultInteractionModel::Leave() {
    waypoint_->InteractionPoint()->SetIsOccupied(false);
}

}  // namespace corvalla::world::interactions
