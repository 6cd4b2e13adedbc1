#pragma once

#include <memory>

#include "actors/waypoints/IWaypoint.h"
#include "economy/components/IUpgradeableComponentProvider.h"
#include "world/interactions/IInteractionProvider.h"
#include "world/interactions/ITimedInteraction.h"
#include "world/interactions/InteractionPointGuard.h"

namespace corvalla::world::bathroom {

// A restroom spot that belongs to one component (a toilet stall, a wash basin): usable while the
// component is unlocked and the spot is free.
class ComponentSpotModel : public virtual interactions::IInteractionProvider,
                           public virtual interactions::ITimedInteraction {
public:
    actors::waypoints::IWaypoint* Waypoint() const override { return waypoint_; }
    bool IsAvailable() const override {
        return component_->IsUnlocked().Value() && !waypoint_->InteractionPoint()->IsOccupied();
    }
    int Capacity() const override { return waypoint_->InteractionPoint()->SlotAmount(); }
    void Occupy() override { waypoint_->InteractionPoint()->SetIsOccupied(true); }
    void Leave() override { waypoint_->InteractionPoint()->SetIsOccupied(false); }

protected:
    // ArgumentNullError naming "InteractionPoint" for a waypoint without an interaction point.
    ComponentSpotModel(actors::waypoints::IWaypoint* waypoint,
                       std::shared_ptr<economy::components::IUpgradeableComponentProvider> component)
        : waypoint_(interactions::InteractionPointGuard::Require(waypoint)),
          component_(std::move(component)) {}

private:
    actors::waypoints::IWaypoint* waypoint_;
    std::shared_ptr<economy::components::IUpgradeableComponentProvider> component_;
};

}  // namespace corvalla::world::bathroom
