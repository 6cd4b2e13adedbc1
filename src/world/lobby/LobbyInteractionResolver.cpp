/*
 * Builds one spot per lobby waypoint at construction and answers later searches from that list.
 */
#include "world/lobby/LobbyInteractionResolver.h"

#include "world/interactions/InteractionSearch.h"

namespace corvalla::world::lobby {

LobbyInteractionResolver::LobbyInteractionResolver(
    const std::shared_ptr<actors::waypoints::IWaypointSelectionProvider>& waypointSelection,
    const std::shared_ptr<LobbyInteractionModel::Factory>& spotFactory) {
    // The list is filled here alone, so a waypoint that joins the selection later gets no spot.
    for (actors::waypoints::IWaypoint* waypoint :
         waypointSelection->GetAll(actors::waypoints::Interaction::LobbyQueue)) {
        spots_.push_back(spotFactory->Create(waypoint));
    }
}

// The size is left unnamed because it plays no part: a group of 5 gets the same answer as a group
// of 1.
bool LobbyInteractionResolver::TryFindInteraction(int,
                                                  std::shared_ptr<interactions::IInteractionProvider>& spot) {
    return interactions::InteractionSearch::FirstAvailable(spots_, spot);
}

}  // namespace corvalla::world::lobby
