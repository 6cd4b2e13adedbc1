#pragma once

#include <memory>

#include "actors/waypoints/IInteractionPoint.h"
#include "actors/waypoints/WaypointGraph.h"
#include "platform/engine/Component.h"

namespace corvalla::actors::waypoints {

// The interaction spot of a waypoint on the waypoint's scene object, so that whatever finds the
// object (a tutorial pointing at a table, a view) finds its spot. The spot itself stays the
// waypoint's: both read and set the one occupied flag.
class InteractionPointComponent final : public platform::engine::Component, public IInteractionPoint {
public:
    InteractionPointComponent(std::shared_ptr<WaypointGraph> graph, IInteractionPoint& point)
        : graph_(std::move(graph)), point_(point) {}

    waypoints::Interaction Interaction() const override { return point_.Interaction(); }
    int SlotAmount() const override { return point_.SlotAmount(); }
    bool IsOccupied() const override { return point_.IsOccupied(); }
    void SetIsOccupied(bool isOccupied) override { point_.SetIsOccupied(isOccupied); }
    const std::vector<InteractionAnchor>& GetSlots() const override { return point_.GetSlots(); }

private:
    std::shared_ptr<WaypointGraph> graph_;  // keeps the spot alive
    IInteractionPoint& point_;
};

}  // namespace corvalla::actors::waypoints
