/*
 * Gives the waiter its next table and then settles what that table needs. WaitForTableNode stores
 * the table on the blackboard, and ServeTableNode takes it from there and reads its state only
 * then, since it may have changed meanwhile.
 */
#include "actors/nodes/WaitForTableNode.h"

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;
using world::interactions::TableInteractionState;

void WaitForTableNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    // A table already queued is taken at once; the subscription is made only when no table was
    // taken and the run still stands.
    if (TryTakeTask() || !IsCurrent(run)) {
        return;
    }
    Hold(run, waiterQueue_->OnTableQueued().Merge(billQueue_->OnTableQueued()).Subscribe([this, run](const platform::rx::Unit&) {
        if (IsCurrent(run)) {
            TryTakeTask();
        }
    }));
}

bool WaitForTableNode::TryTakeTask() {
    std::shared_ptr<world::interactions::ITableInteractionProvider> table;
    if (!waiterQueue_->TryDequeue(table) && !billQueue_->TryDequeue(table)) {
        return false;
    }
    if (!table) {
        return false;
    }
    // Both are stored before Report, so that the steps that follow success find them.
    blackboard_->NextWaypoint().Store(table->Waypoint());
    blackboard_->TableInteractionProvider().Store(table);
    Report(NodeStatus::Success);
    return true;
}

void ServeTableNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    Begin(std::move(onNodeCompleted));
    if (const auto table = blackboard_->TableInteractionProvider().Consume()) {
        switch (table->State().Value()) {
            case TableInteractionState::WaitingForMeal:
                table->Serve();
                break;
            case TableInteractionState::WaitingForBill:
                table->Bill();
                break;
            default:
                break;  // its group left, or it is being cleaned: nothing to bring
        }
    }
    Report(NodeStatus::Success);
}

}  // namespace corvalla::actors::nodes
