/*
 * Two waits on a lobby spot that the actor holds on the blackboard. WaitForLobbyNode queues the
 * spot and succeeds once its state is InProgress, or fails when the waiting time runs out.
 * WaitForHostNode waits for Completed and passes the lobby on as the cash interaction. Both only
 * view the spot, so that it stays held for the next node, while stopping either during its wait
 * frees it.
 */
#include "actors/nodes/WaitForLobbyNode.h"

#include <chrono>

#include "platform/rx/CompositeDisposable.h"
#include "world/interactions/IEarnCashInteraction.h"
#include "world/lobby/ILobbyInteractionProvider.h"

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;
using world::lobby::ILobbyInteractionProvider;
using world::lobby::LobbyInteractionState;

namespace {

// View leaves the item filled, unlike Consume. The result is null for an empty item and for a spot
// that is no lobby spot.
std::shared_ptr<ILobbyInteractionProvider> HeldLobbySpot(state::IActorBlackboard& blackboard) {
    return std::dynamic_pointer_cast<ILobbyInteractionProvider>(blackboard.NextInteractionProvider().View());
}

// Frees the held spot once: the item is emptied with it.
void LeaveHeldSpot(state::IActorBlackboard& blackboard) {
    if (const auto spot = blackboard.NextInteractionProvider().Consume()) {
        spot->Leave();
    }
}

}  // namespace

void WaitForLobbyNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    const auto spot = HeldLobbySpot(*blackboard_);
    if (!spot) {
        Report(NodeStatus::Failure);
        return;
    }
    spot->Queue();
    // The run may have ended during Queue, and no timer or subscription must then be set up for
    // it.
    if (!IsCurrent(run)) {
        return;
    }
    // Timer and state subscription share one disposable, so that they are given up together
    // whichever of them ends the wait.
    auto wait = std::make_shared<platform::rx::CompositeDisposable>();
    wait->Add(scheduler_->Schedule(std::chrono::duration<double>(actorState_->MaxWaitTimeSeconds()),
                                   [this, run, weakSpot = std::weak_ptr<ILobbyInteractionProvider>(spot)] {
                                       if (!IsCurrent(run)) {
                                           return;
                                       }
                                       // Report comes last, so that the actor has reacted and its
                                       // spot is out of the queue before the tree goes on. The
                                       // blackboard item is not emptied here.
                                       actorModifier_->ReactToQuitQueue();
                                       if (const auto s = weakSpot.lock()) {
                                           lobbyQueue_->Remove(s);
                                       }
                                       Report(NodeStatus::Failure);
                                   }));
    wait->Add(spot->State().Subscribe([this, run](LobbyInteractionState state) {
        if (state == LobbyInteractionState::InProgress && IsCurrent(run)) {
            Report(NodeStatus::Success);
        }
    }));
    Hold(run, wait);
}

void WaitForLobbyNode::Stop() {
    // Read before EndRun ends the run. When no run is in progress the spot stays held, since after
    // a success the next node still needs it.
    const bool waiting = IsRunning();
    EndRun();
    if (waiting) {
        LeaveHeldSpot(*blackboard_);
    }
}

void WaitForHostNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    const auto spot = HeldLobbySpot(*blackboard_);
    if (!spot) {
        Report(NodeStatus::Failure);
        return;
    }
    Hold(run, spot->State().Subscribe([this, run](LobbyInteractionState state) {
        if (state != LobbyInteractionState::Completed || !IsCurrent(run)) {
            return;
        }
        // Stored before Report, so that the next node finds it. If the lobby does not implement
        // the interface, the cast gives null and null is stored.
        blackboard_->EarnCashInteraction().Store(
            std::dynamic_pointer_cast<world::interactions::IEarnCashInteraction>(lobby_));
        Report(NodeStatus::Success);
    }));
}

void WaitForHostNode::Stop() {
    // Only a wait cut short gives up the spot, as in WaitForLobbyNode::Stop.
    const bool waiting = IsRunning();
    EndRun();
    if (waiting) {
        LeaveHeldSpot(*blackboard_);
    }
}

}  // namespace corvalla::actors::nodes
