/*
 * Walks the child list one child at a time: Execute seeds the chain, and each child's completion
 * callback leads back into Next, which reports or starts the following child.
 */
#include "actors/behaviour_tree/SelectorNode.h"

#include <utility>

namespace corvalla::actors::behaviour_tree {

void SelectorNode::Execute(NodeCompletedCallback onNodeCompleted) {
    const RunId run = BeginRun(std::move(onNodeCompleted));
    currentNodeIndex_ = -1;
    // The Failure seed lets Next go on to child 0 and becomes the result when the list is empty.
    Next(run, NodeStatus::Failure);
}

void SelectorNode::Next(RunId run, NodeStatus previousNodeStatus) {
    if (!IsCurrentRun(run)) {
        return;
    }
    ++currentNodeIndex_;
    if (previousNodeStatus == NodeStatus::Success ||
        currentNodeIndex_ >= static_cast<int>(childNodes_.size())) {
        Report(previousNodeStatus);
        return;
    }
    childNodes_[currentNodeIndex_]->Execute([this, run](NodeStatus status) { Next(run, status); });
}

}  // namespace corvalla::actors::behaviour_tree
