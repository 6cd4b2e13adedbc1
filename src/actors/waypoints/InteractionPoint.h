#pragma once

#include <vector>

#include "actors/waypoints/IInteractionPoint.h"

namespace corvalla::actors::waypoints {

// The interaction spot of a waypoint as authored in the layout. Free when made.
// (The engine's scene object will carry the same data once the world view exists.)
class InteractionPoint : public IInteractionPoint {
public:
    InteractionPoint(waypoints::Interaction interaction, std::vector<InteractionAnchor> anchors)
        : interaction_(interaction), interactionAnchors_(std::move(anchors)) {}

    waypoints::Interaction Interaction() const override { return interaction_; }
    int SlotAmount() const override { return static_cast<int>(interactionAnchors_.size()); }
    bool IsOccupied() const override { return isOccupied_; }
    void SetIsOccupied(bool isOccupied) override { isOccupied_ = isOccupied; }
    const std::vector<InteractionAnchor>& GetSlots() const override { return interactionAnchors_; }

private:
    waypoints::Interaction interaction_;
    std::vector<InteractionAnchor> interactionAnchors_;
    bool isOccupied_ = false;
};

}  // namespace corvalla::actors::waypoints
