/*
 * Builds one spot model for each waypoint of a kind and searches them by the rule fixed at
 * construction. Availability is read live from the spots, while waypoints added to the selection
 * later are not picked up.
 */
#include "world/interactions/WaypointInteractionResolver.h"

#include "world/interactions/InteractionSearch.h"

namespace corvalla::world::interactions {

WaypointInteractionResolver::WaypointInteractionResolver(
    actors::waypoints::Interaction interaction, Rule rule,
    const actors::waypoints::IWaypointSelectionProvider& waypointSelection,
    DefaultInteractionModel::Factory& spotFactory)
    : interaction_(interaction), rule_(rule) {
    for (actors::waypoints::IWaypoint* waypoint : waypointSelection.GetAll(interaction)) {
        spots_.push_back(spotFactory.Create(waypoint));
    }
}

bool WaypointInteractionResolver::TryFindInteraction(int capacity,
                                                     std::shared_ptr<IInteractionProvider>& spot) {
    // Under FirstAvailable the capacity is dropped: a group of four can be given a spot with one
    // slot.
    return rule_ == Rule::FirstFit ? InteractionSearch::FirstFit(spots_, capacity, spot)
                                   : InteractionSearch::FirstAvailable(spots_, spot);
}

}  // namespace corvalla::world::interactions
