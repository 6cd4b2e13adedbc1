#pragma once

#include <memory>

#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "platform/di/Dependencies.h"
#include "world/interactions/DefaultInteractionModel.h"
#include "world/interactions/IInteractionResolver.h"
#include "world/restaurant/IRestaurantProvider.h"

namespace corvalla::economy::instant_cash {

// Where the VIP guest waits: the second InstantCash spot (inside) while the restaurant is open,
// else the first (outside). It always finds one. The world must hold at least two InstantCash
// spots (InvalidOperationError naming "InstantCash" otherwise).
class InstantCashInteractionResolver final : public world::interactions::IInteractionResolver {
public:
    using Interfaces = platform::di::Interfaces<world::interactions::IInteractionResolver>;
    using Dependencies = platform::di::Deps<world::restaurant::IRestaurantProvider,
                                            actors::waypoints::IWaypointSelectionProvider,
                                            world::interactions::DefaultInteractionModel::Factory>;
    InstantCashInteractionResolver(
        std::shared_ptr<world::restaurant::IRestaurantProvider> restaurantProvider,
        const std::shared_ptr<actors::waypoints::IWaypointSelectionProvider>& waypointSelection,
        const std::shared_ptr<world::interactions::DefaultInteractionModel::Factory>& interactionFactory);

    actors::waypoints::Interaction Interaction() const override {
        return actors::waypoints::Interaction::InstantCash;
    }
    bool TryFindInteraction(int capacity,
                            std::shared_ptr<world::interactions::IInteractionProvider>& spot) override;

private:
    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurantProvider_;
    std::shared_ptr<world::interactions::IInteractionProvider> inside_;
    std::shared_ptr<world::interactions::IInteractionProvider> outside_;
};

}  // namespace corvalla::economy::instant_cash
