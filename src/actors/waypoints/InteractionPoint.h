#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "actors/waypoints/IInteractionPoint.h"
#include "platform/core/Errors.h"

namespace corvalla::actors::waypoints {

// The interaction spot of a waypoint as authored in the layout. Free when made. Its anchors
// follow their scene objects once the navigation grid is in the scene.
class InteractionPoint : public IInteractionPoint {
public:
    InteractionPoint(waypoints::Interaction interaction, std::vector<InteractionAnchor> anchors)
        : interaction_(interaction), interactionAnchors_(std::move(anchors)) {}

    waypoints::Interaction Interaction() const override { return interaction_; }
    int SlotAmount() const override { return static_cast<int>(interactionAnchors_.size()); }
    bool IsOccupied() const override { return isOccupied_; }
    void SetIsOccupied(bool isOccupied) override { isOccupied_ = isOccupied; }
    const std::vector<InteractionAnchor>& GetSlots() const override { return interactionAnchors_; }

    // One anchor, for binding it to the scene; ArgumentOutOfRangeError past the last.
    InteractionAnchor& Slot(std::size_t index) {
        if (index >= interactionAnchors_.size()) {
            throw platform::core::ArgumentOutOfRangeError("index", "No anchor " + std::to_string(index));
        }
        return interactionAnchors_[index];
    }

private:
    waypoints::Interaction interaction_;
    std::vector<InteractionAnchor> interactionAnchors_;
    bool isOccupied_ = false;
};

}  // namespace corvalla::actors::waypoints
