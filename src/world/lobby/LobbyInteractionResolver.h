/*
 * Offers guest groups a place to wait in the lobby. The constructor turns the lobby waypoints into
 * spots, and TryFindInteraction searches those, so a search creates nothing new.
 */
#pragma once

#include <memory>
#include <vector>

#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "platform/di/Dependencies.h"
#include "world/interactions/IInteractionResolver.h"
#include "world/lobby/LobbyInteractionModel.h"

namespace corvalla::world::lobby {

// The lobby queue spots; the first available, whatever the group's size.
class LobbyInteractionResolver final : public interactions::IInteractionResolver {
public:
    using Interfaces = platform::di::Interfaces<interactions::IInteractionResolver>;
    using Dependencies =
        platform::di::Deps<actors::waypoints::IWaypointSelectionProvider, LobbyInteractionModel::Factory>;
    LobbyInteractionResolver(
        const std::shared_ptr<actors::waypoints::IWaypointSelectionProvider>& waypointSelection,
        const std::shared_ptr<LobbyInteractionModel::Factory>& spotFactory);

    // The same kind of waypoint that the constructor asks the selection for; the two have to
    // agree.
    actors::waypoints::Interaction Interaction() const override {
        return actors::waypoints::Interaction::LobbyQueue;
    }
    bool TryFindInteraction(int capacity, std::shared_ptr<interactions::IInteractionProvider>& spot) override;

    // Refers to the list itself, so the reference is valid only while the resolver lives.
    const std::vector<std::shared_ptr<LobbyInteractionModel>>& Spots() const { return spots_; }

private:
    // Shared ownership that keeps queued spots alive, since the lobby queue refers to them weakly.
    std::vector<std::shared_ptr<LobbyInteractionModel>> spots_;
};

}  // namespace corvalla::world::lobby
