/*
 * Takes a dirty table from the queue through a timed clean, with the blackboard as the link
 * between the two nodes. FindDirtyTableNode stores the table and CleanTableNode consumes it into
 * table_, so a stop has to look in both places to give it back.
 */
#include "actors/nodes/CleanTableNode.h"

#include <chrono>
#include <utility>

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;
using world::interactions::TableInteractionState;

void FindDirtyTableNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    Begin(std::move(onNodeCompleted));
    std::shared_ptr<world::interactions::ITableInteractionProvider> table;
    if (!cleaningQueue_->TryDequeue(table) || !table) {
        Report(NodeStatus::Failure);
        return;
    }
    table->Clean();
    blackboard_->TableInteractionProvider().Store(table);
    blackboard_->NextWaypoint().Store(table->Waypoint());
    Report(NodeStatus::Success);
}

void CleanTableNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    table_ = blackboard_->TableInteractionProvider().Consume();
    if (!table_) {
        Report(NodeStatus::Failure);
        return;
    }
    const double seconds = cleaningRoom_->DurationSeconds().Value();
    actorModifier_->StartTimedProgressSeconds(seconds);
    Hold(run, scheduler_->Schedule(std::chrono::duration<double>(seconds), [this, run] {
        if (!IsCurrent(run)) {
            return;
        }
        // Clearing table_ before leaving means that a later Stop does not find the finished table
        // here and queue it again.
        if (const auto cleaned = std::exchange(table_, nullptr)) {
            cleaned->Leave();
        }
        Report(NodeStatus::Success);
    }));
}

void CleanTableNode::Stop() {
    // Must be read before EndRun, which ends the run it asks about.
    const bool cleaning = IsRunning();
    EndRun();
    auto table = std::exchange(table_, nullptr);
    if (!table) {
        // Stopped on the walk to it: the table found is still stored.
        table = blackboard_->TableInteractionProvider().Consume();
    }
    if (cleaning) {
        actorModifier_->CancelTimedProgress();
    }
    // Only a table still being cleaned goes back. It is made dirty and its spot freed before it is
    // queued, so whoever dequeues it finds it in that state.
    if (table && table->State().Value() == TableInteractionState::Cleaning) {
        table->SetDirty();
        table->Waypoint()->InteractionPoint()->SetIsOccupied(false);
        cleaningQueue_->Enqueue(table);
    }
}

}  // namespace corvalla::actors::nodes
