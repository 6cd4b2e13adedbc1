/*
 * Ties a waypoint's interaction point to a state machine so that a guest group can take the spot,
 * wait in the lobby queue and be welcomed. The calls belong in the order Occupy, Queue,
 * InProgress, Complete, Leave, and the state advances only when that order is kept. State
 * publishes the progress, while capacity and welcome time are read from the waypoint and the lobby
 * on request.
 */
#pragma once

#include <memory>

#include "actors/waypoints/IWaypoint.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/ILogger.h"
#include "foundation/reactive/ReactiveStateMachine.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "world/lobby/ILobbyInteractionProvider.h"
#include "world/lobby/ILobbyProvider.h"
#include "world/lobby/ILobbyQueueProvider.h"

namespace corvalla::world::lobby {

// One lobby queue spot. Occupy, Leave and Queue keep their side effects (the occupied flag, the
// enqueue) when the machine refuses the move.
class LobbyInteractionModel final : public foundation::lifetime::AbstractDisposableFeature,
                                    public ILobbyInteractionProvider,
                                    public std::enable_shared_from_this<LobbyInteractionModel> {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<actors::waypoints::IWaypoint*>, ILobbyProvider,
                                            ILobbyQueueProvider, foundation::logging::ILogger>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // ArgumentNullError naming "InteractionPoint" for a waypoint without an interaction point.
    LobbyInteractionModel(actors::waypoints::IWaypoint* waypoint, std::shared_ptr<ILobbyProvider> lobby,
                          std::shared_ptr<ILobbyQueueProvider> lobbyQueue,
                          const std::shared_ptr<foundation::logging::ILogger>& logger);
    using Factory = platform::di::Factory<LobbyInteractionModel, actors::waypoints::IWaypoint*>;

    const platform::rx::IReadOnlyReactiveProperty<LobbyInteractionState>& State() const override {
        return stateMachine_->State();
    }
    void Queue() override;
    // Takes effect only from Queued. Dequeuing the spot does not make this move, so whoever takes
    // it from the queue has to call this.
    void InProgress() override { stateMachine_->To(LobbyInteractionState::InProgress); }
    // Takes effect only from InProgress. The point stays occupied afterwards until Leave is
    // called.
    void Complete() override { stateMachine_->To(LobbyInteractionState::Completed); }

    actors::waypoints::IWaypoint* Waypoint() const override { return waypoint_; }
    // The spot is free and Empty.
    bool IsAvailable() const override;
    int Capacity() const override { return waypoint_->InteractionPoint()->SlotAmount(); }
    void Occupy() override;
    void Leave() override;

    // The lobby's current welcome time.
    double DurationSeconds() const override { return lobby_->DurationSeconds().Value(); }

private:
    // Not owned, so the waypoint must outlive this spot. The constructor requires an interaction
    // point, which is why the other methods use it without a check.
    actors::waypoints::IWaypoint* waypoint_;
    std::shared_ptr<ILobbyProvider> lobby_;
    // A strong reference; the queue holds its spots weakly, so the two do not keep each other
    // alive.
    std::shared_ptr<ILobbyQueueProvider> lobbyQueue_;
    std::shared_ptr<foundation::reactive::ReactiveStateMachine<LobbyInteractionState>> stateMachine_;
};

}  // namespace corvalla::world::lobby
