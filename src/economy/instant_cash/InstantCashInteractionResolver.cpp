/*
 * Sends the guest to one of two spots, depending on whether the restaurant is open. Both
 * interactions are created once in the constructor, and each search hands out one of these same
 * objects.
 */
#include "economy/instant_cash/InstantCashInteractionResolver.h"

#include "platform/core/Errors.h"

namespace corvalla::economy::instant_cash {

InstantCashInteractionResolver::InstantCashInteractionResolver(
    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurantProvider,
    const std::shared_ptr<actors::waypoints::IWaypointSelectionProvider>& waypointSelection,
    const std::shared_ptr<world::interactions::DefaultInteractionModel::Factory>& interactionFactory)
    : restaurantProvider_(std::move(restaurantProvider)) {
    const auto& waypoints = waypointSelection->GetAll(actors::waypoints::Interaction::InstantCash);
    // The order of the waypoints decides their roles: index 0 is outside, index 1 inside, and
    // further ones are ignored.
    if (waypoints.size() < 2) {
        throw platform::core::InvalidOperationError(
            "The world holds " + std::to_string(waypoints.size()) +
            " InstantCash spots; the VIP guest needs two (outside first, then inside)");
    }
    outside_ = interactionFactory->Create(waypoints[0]);
    inside_ = interactionFactory->Create(waypoints[1]);
}

bool InstantCashInteractionResolver::TryFindInteraction(
    int /*capacity*/, std::shared_ptr<world::interactions::IInteractionProvider>& spot) {
    // The open state is read at each search, so a spot given earlier does not change when the
    // restaurant opens.
    spot = restaurantProvider_->IsOpen().Value() ? inside_ : outside_;
    return true;
}

}  // namespace corvalla::economy::instant_cash
