/*
 * Adds a random pick to the first-fit search over the Manage waypoints. Both searches read the
 * same spot list from the base class, and neither occupies the spot it returns.
 */
#include "world/interactions/ManageInteractionResolver.h"

#include <vector>

namespace corvalla::world::interactions {

ManageInteractionResolver::ManageInteractionResolver(
    const std::shared_ptr<actors::waypoints::IWaypointSelectionProvider>& waypointSelection,
    const std::shared_ptr<DefaultInteractionModel::Factory>& spotFactory,
    std::shared_ptr<shell::services::random::IRandomNumberService> randomNumberService)
    : WaypointInteractionResolver(actors::waypoints::Interaction::Manage, Rule::FirstFit, *waypointSelection,
                                  *spotFactory),
      randomNumberService_(std::move(randomNumberService)) {}

bool ManageInteractionResolver::TryFindRandomInteraction(int capacity,
                                                         std::shared_ptr<IInteractionProvider>& spot) {
    std::vector<std::shared_ptr<IInteractionProvider>> candidates;
    for (const auto& candidate : Spots()) {
        // With spots A, B and C free and large enough and B picked last, the candidates are A and
        // C, and the draw is Range(0, 2). The result is used as an index, so the upper bound must
        // be exclusive.
        if (candidate->IsAvailable() && candidate->Capacity() >= capacity && candidate != lastRandomPick_) {
            candidates.push_back(candidate);
        }
    }
    spot = candidates.empty() ? nullptr
                              : candidates[static_cast<std::size_t>(
                                    randomNumberService_->Range(0, static_cast<int>(candidates.size())))];
    // Stores null after a failed pick, so a lone free spot is refused once and can be returned by
    // the next call.
    lastRandomPick_ = spot;
    return spot != nullptr;
}

}  // namespace corvalla::world::interactions
