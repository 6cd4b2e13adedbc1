#pragma once

#include <vector>

#include "actors/waypoints/Interaction.h"
#include "actors/waypoints/InteractionAnchor.h"

namespace corvalla::actors::waypoints {

// The interaction spot carried by a waypoint: its kind, one anchor slot per person it holds and
// the occupied flag that the spot models set when an actor claims the spot.
class IInteractionPoint {
public:
    virtual ~IInteractionPoint() = default;

    virtual waypoints::Interaction Interaction() const = 0;
    // Number of anchors: how many persons the spot holds.
    virtual int SlotAmount() const = 0;
    virtual bool IsOccupied() const = 0;
    virtual void SetIsOccupied(bool isOccupied) = 0;
    virtual const std::vector<InteractionAnchor>& GetSlots() const = 0;
};

}  // namespace corvalla::actors::waypoints
