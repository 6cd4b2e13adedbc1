/*
 * Cooks one queued order per run. Execute tries the queue first and subscribes to it only when
 * there is nothing to take; both paths go through TryTakeOrder, whose timer passes the meal on and
 * ends the run.
 */
#include "actors/nodes/CookOrderNode.h"

#include <chrono>

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;
using world::interactions::TableInteractionState;

void CookOrderNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    cooking_ = false;
    if (TryTakeOrder(run) || !IsCurrent(run)) {
        return;
    }
    Hold(run, kitchenQueue_->OnTableQueued().Subscribe([this, run](const platform::rx::Unit&) {
        // Once an order is cooking, further tables queued during this run stay in the queue.
        if (IsCurrent(run) && !cooking_) {
            TryTakeOrder(run);
        }
    }));
}

bool CookOrderNode::TryTakeOrder(RunId run) {
    std::shared_ptr<world::interactions::ITableInteractionProvider> table;
    if (!kitchenQueue_->TryDequeue(table) || !table) {
        return false;
    }
    cooking_ = true;
    const double seconds = kitchen_->DurationSeconds();
    actorModifier_->StartTimedProgressSeconds(seconds);
    Hold(run, scheduler_->Schedule(std::chrono::duration<double>(seconds), [this, run, table] {
        if (!IsCurrent(run)) {
            return;
        }
        cooking_ = false;
        // The run succeeds even when the meal is not passed on.
        if (table->State().Value() == TableInteractionState::WaitingForMeal) {
            waiterQueue_->Enqueue(table);
        }
        Report(NodeStatus::Success);
    }));
    return true;
}

void CookOrderNode::Stop() {
    // Read before both values are reset; a stop while merely waiting has no progress to cancel.
    const bool wasCooking = IsRunning() && cooking_;
    EndRun();
    cooking_ = false;
    if (wasCooking) {
        actorModifier_->CancelTimedProgress();
    }
}

}  // namespace corvalla::actors::nodes
