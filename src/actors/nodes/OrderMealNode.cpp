/*
 * Turns the spot an actor holds into a table order. Execute takes the spot off the blackboard,
 * checks that it is a table, moves it to the table item, orders and reports at once; Stop works
 * from the table item.
 */
#include "actors/nodes/OrderMealNode.h"

#include "world/interactions/ITableInteractionProvider.h"

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;

void OrderMealNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    Begin(std::move(onNodeCompleted));
    const auto spot = blackboard_->NextInteractionProvider().Consume();
    // Casting a null pointer gives null, so an empty item and a spot of another kind both end in
    // failure.
    const auto table = std::dynamic_pointer_cast<world::interactions::ITableInteractionProvider>(spot);
    if (!table) {
        if (spot) {
            spot->Leave();  // what was consumed is not lost held
        }
        Report(NodeStatus::Failure);
        return;
    }
    blackboard_->TableInteractionProvider().Store(table);
    table->Order();
    actorModifier_->ReactTo(state::ActorReaction::WaitForFood);
    Report(NodeStatus::Success);
}

void OrderMealNode::Stop() {
    EndRun();
    // Not tied to a run in progress: a table from a completed run is left too, unless its item has
    // been consumed since.
    if (const auto table = blackboard_->TableInteractionProvider().Consume()) {
        table->Leave();
    }
}

}  // namespace corvalla::actors::nodes
