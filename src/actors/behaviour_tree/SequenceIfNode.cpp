/*
 * Asks the condition first and starts the child chain from its completion callback. Both stages
 * carry the same run id, so one Stop or new Execute silences them together.
 */
#include "actors/behaviour_tree/SequenceIfNode.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::actors::behaviour_tree {

SequenceIfNode::SequenceIfNode(std::shared_ptr<IBehaviourTreeNode> conditionalNode)
    : conditionalNode_(std::move(conditionalNode)) {
    // Tests the member, because the parameter has already been moved from.
    if (!conditionalNode_) {
        throw platform::core::ArgumentNullError("conditionalNode");
    }
}

void SequenceIfNode::Execute(NodeCompletedCallback onNodeCompleted) {
    const RunId run = BeginRun(std::move(onNodeCompleted));
    conditionalNode_->Execute([this, run](NodeStatus status) { OnConditionCompleted(run, status); });
}

void SequenceIfNode::OnConditionCompleted(RunId run, NodeStatus status) {
    if (!IsCurrentRun(run)) {
        return;
    }
    if (status != NodeStatus::Success) {
        Report(NodeStatus::Success);
        return;
    }
    // The index is reset here, once the condition has succeeded, so the chain starts at child 0 in
    // each run; the Success seed is also the result when there are no children.
    currentNodeIndex_ = -1;
    Next(run, NodeStatus::Success);
}

void SequenceIfNode::Next(RunId run, NodeStatus previousNodeStatus) {
    if (!IsCurrentRun(run)) {
        return;
    }
    ++currentNodeIndex_;
    if (previousNodeStatus == NodeStatus::Failure ||
        currentNodeIndex_ >= static_cast<int>(childNodes_.size())) {
        Report(previousNodeStatus);
        return;
    }
    childNodes_[currentNodeIndex_]->Execute([this, run](NodeStatus status) { Next(run, status); });
}

}  // namespace corvalla::actors::behaviour_tree
