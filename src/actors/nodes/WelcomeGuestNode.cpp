/*
 * Has the host welcome one queued group per run. TryTakeWork is called first directly and then on
 * queue signals until a spot is found; interaction_ holds the spot from InProgress until Complete,
 * so whichever of timer and Stop comes first finishes the welcome and the other finds no spot left
 * to complete.
 */
#include "actors/nodes/WelcomeGuestNode.h"

#include <chrono>
#include <utility>

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;
using world::lobby::LobbyInteractionState;

void WelcomeGuestNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    interaction_ = nullptr;
    if (TryTakeWork(run) || !IsCurrent(run)) {
        return;
    }
    Hold(run, lobbyQueue_->OnInteractionQueued().Subscribe([this, run](const platform::rx::Unit&) {
        // A signal during a welcome must not take a second group, which would overwrite the first
        // spot.
        if (IsCurrent(run) && interaction_ == nullptr) {
            TryTakeWork(run);
        }
    }));
}

bool WelcomeGuestNode::TryTakeWork(RunId run) {
    std::shared_ptr<world::lobby::ILobbyInteractionProvider> spot;
    if (!lobbyQueue_->TryDequeue(spot) || !spot) {
        interaction_ = nullptr;
        return false;
    }
    if (spot->State().Value() != LobbyInteractionState::Queued) {
        Report(NodeStatus::Success);  // its group gave up or left
        return true;
    }
    interaction_ = spot;
    spot->InProgress();
    const double seconds = spot->DurationSeconds();
    actorModifier_->StartTimedProgressSeconds(seconds);
    Hold(run, scheduler_->Schedule(std::chrono::duration<double>(seconds), [this, run] {
        if (!IsCurrent(run)) {
            return;
        }
        // Cleared before Complete, so a Stop raised by that call cannot complete the spot twice.
        const auto welcomed = std::exchange(interaction_, nullptr);
        if (welcomed) {
            welcomed->Complete();
        }
        Report(NodeStatus::Success);
    }));
    return true;
}

void WelcomeGuestNode::Stop() {
    const bool running = IsRunning();
    EndRun();
    if (const auto welcomed = std::exchange(interaction_, nullptr)) {
        actorModifier_->CancelTimedProgress();
        welcomed->Complete();
    } else if (running) {
        actorModifier_->CancelTimedProgress();
    }
}

}  // namespace corvalla::actors::nodes
