/*
 * Runs a meal in two phases under one run id: a timer for eating, then a subscription to the
 * table's state until it is billed. The eating_ flag tells Stop which phase it interrupts, and the
 * blackboard carries the income and the table on to later nodes.
 */
#include "actors/nodes/EatMealNode.h"

#include <chrono>

#include "world/interactions/IEarnCashInteraction.h"

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;
using world::interactions::TableInteractionState;

void EatMealNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    // View leaves the table stored, as it is consumed only when the bill arrives.
    table_ = blackboard_->TableInteractionProvider().View();
    if (!table_) {
        Report(NodeStatus::Failure);
        return;
    }
    const double seconds = table_->DurationSeconds();
    actorModifier_->ReactTo(state::ActorReaction::None);
    actorModifier_->StartTimedProgressSeconds(seconds);
    eating_ = true;
    Hold(run, scheduler_->Schedule(std::chrono::duration<double>(seconds), [this, run] {
        if (IsCurrent(run)) {
            eating_ = false;
            AskForBill(run);
        }
    }));
}

void EatMealNode::AskForBill(RunId run) {
    table_->RequestBill();
    actorModifier_->ReactTo(state::ActorReaction::WaitForBill);
    // The two calls above may have ended the run, and then no wait for the bill is started.
    if (!IsCurrent(run)) {
        return;
    }
    Hold(run, table_->State().Subscribe([this, run](TableInteractionState state) {
        if (state != TableInteractionState::Billed || !IsCurrent(run)) {
            return;
        }
        // Income and table are stored before the report, so that they are in place when the tree
        // moves on.
        blackboard_->EarnCashInteraction().Store(
            std::dynamic_pointer_cast<world::interactions::IEarnCashInteraction>(kitchen_));
        blackboard_->NextInteractionProvider().Store(blackboard_->TableInteractionProvider().Consume());
        actorModifier_->ReactTo(state::ActorReaction::None);
        Report(NodeStatus::Success);
    }));
}

void EatMealNode::Stop() {
    // Both flags are read before EndRun and the reset change them.
    const bool wasEating = IsRunning() && eating_;
    const bool running = IsRunning();
    EndRun();
    eating_ = false;
    if (running) {
        if (const auto spot = blackboard_->NextInteractionProvider().Consume()) {
            spot->Leave();
        }
    }
    if (wasEating) {
        actorModifier_->CancelTimedProgress();
    }
}

}  // namespace corvalla::actors::nodes
