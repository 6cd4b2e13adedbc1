/*
 * Runs one lobby spot from being taken to being free again. Occupy reserves it, Queue hands it to
 * the lobby queue, and the calls defined in the header carry it on until Leave resets it. The
 * state machine and the waypoint's occupied flag are changed together, and IsAvailable reads both.
 */
#include "world/lobby/LobbyInteractionModel.h"

#include "foundation/reactive/StateMachineBuilder.h"
#include "world/DisposeHandles.h"
#include "world/interactions/InteractionPointGuard.h"

namespace corvalla::world::lobby {

// The moves form one line, Empty, Reserved, Queued, InProgress, Completed, with a return to Empty
// from any state. A skipped step, such as Reserved straight to InProgress, is refused without an
// exception.
LobbyInteractionModel::LobbyInteractionModel(actors::waypoints::IWaypoint* waypoint,
                                             std::shared_ptr<ILobbyProvider> lobby,
                                             std::shared_ptr<ILobbyQueueProvider> lobbyQueue,
                                             const std::shared_ptr<foundation::logging::ILogger>& logger)
    : waypoint_(interactions::InteractionPointGuard::Require(waypoint)),
      lobby_(std::move(lobby)),
      lobbyQueue_(std::move(lobbyQueue)),
      stateMachine_(foundation::reactive::StateMachineBuilder<LobbyInteractionState>(logger)
                        .Default(LobbyInteractionState::Empty)
                        .Allow(LobbyInteractionState::Empty, LobbyInteractionState::Reserved)
                        .Allow(LobbyInteractionState::Reserved, LobbyInteractionState::Queued)
                        .Allow(LobbyInteractionState::Queued, LobbyInteractionState::InProgress)
                        .Allow(LobbyInteractionState::InProgress, LobbyInteractionState::Completed)
                        .AllowFromAny(LobbyInteractionState::Empty)
                        .ThrowOnBadTransitionAttempt(false)
                        .Build()) {
    disposer_->Add(DisposeHandles::DisposeWeakly(stateMachine_));
}

void LobbyInteractionModel::Queue() {
    stateMachine_->To(LobbyInteractionState::Queued);
    // The spot must already be owned by a shared_ptr, otherwise shared_from_this throws
    // std::bad_weak_ptr.
    lobbyQueue_->Enqueue(shared_from_this());
}

bool LobbyInteractionModel::IsAvailable() const {
    return !waypoint_->InteractionPoint()->IsOccupied() &&
           stateMachine_->State().Value() == LobbyInteractionState::Empty;
}

void LobbyInteractionModel::Occupy() {
    stateMachine_->To(LobbyInteractionState::Reserved);
    waypoint_->InteractionPoint()->SetIsOccupied(true);
}

void LobbyInteractionModel::Leave() {
    // The state goes first: an occupied spot stays unavailable until the flag is cleared as well.
    stateMachine_->To(LobbyInteractionState::Empty);
    waypoint_->InteractionPoint()->SetIsOccupied(false);
}

}  // namespace corvalla::world::lobby
