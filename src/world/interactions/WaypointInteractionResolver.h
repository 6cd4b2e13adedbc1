#pragma once

#include <memory>
#include <vector>

#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "actors/waypoints/Interaction.h"
#include "world/interactions/DefaultInteractionModel.h"
#include "world/interactions/IInteractionResolver.h"

namespace corvalla::world::interactions {

// A finder over plain spots: one DefaultInteractionModel per waypoint of its kind, in the order
// the waypoint selection lists them, made once at construction. A kind without waypoints gives an
// empty list, and the finder never finds anything.
class WaypointInteractionResolver : public virtual IInteractionResolver {
public:
    enum class Rule : int {
        FirstFit = 0,        // the first free spot that takes the whole group
        FirstAvailable = 1,  // the first free spot, whatever the group's size
    };

    actors::waypoints::Interaction Interaction() const override { return interaction_; }
    bool TryFindInteraction(int capacity, std::shared_ptr<IInteractionProvider>& spot) override;

    const std::vector<std::shared_ptr<DefaultInteractionModel>>& Spots() const { return spots_; }

protected:
    WaypointInteractionResolver(actors::waypoints::Interaction interaction, Rule rule,
                                const actors::waypoints::IWaypointSelectionProvider& waypointSelection,
                                DefaultInteractionModel::Factory& spotFactory);

private:
    actors::waypoints::Interaction interaction_;
    Rule rule_;
    std::vector<std::shared_ptr<DefaultInteractionModel>> spots_;
};

}  // namespace corvalla::world::interactions
