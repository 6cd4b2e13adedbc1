/*
 * Fills in a waypoint after its construction: connections are plain pointers it does not own,
 * while the place marker and the interaction spot belong to it.
 */
#include "actors/waypoints/Waypoint.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::actors::waypoints {

Waypoint::Waypoint(std::string name, platform::core::Vector3 position, bool traversable)
    : name_(std::move(name)), position_(position), traversable_(traversable) {}

void Waypoint::AddConnection(IWaypoint* waypoint) {
    if (waypoint == nullptr) {
        throw platform::core::ArgumentNullError("waypoint");
    }
    connections_.push_back(waypoint);
}

waypoints::WorldLocationMarker& Waypoint::SetWorldLocation(waypoints::WorldLocation location) {
    // An earlier marker is destroyed here, so references to it become invalid.
    worldLocation_ = std::make_unique<waypoints::WorldLocationMarker>(location);
    return *worldLocation_;
}

waypoints::InteractionPoint& Waypoint::SetInteractionPoint(waypoints::Interaction interaction,
                                                           std::vector<InteractionAnchor> anchors) {
    // The new spot starts free, and the earlier one is destroyed. InteractionPointComponent keeps
    // a reference to the spot, so replace it only before the grid is built.
    interactionPoint_ = std::make_unique<waypoints::InteractionPoint>(interaction, std::move(anchors));
    return *interactionPoint_;
}

}  // namespace corvalla::actors::waypoints
