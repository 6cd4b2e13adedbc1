/*
 * Chains the children through Next: each completion callback feeds its status back in, which
 * starts the following child or ends the run.
 */
#include "actors/behaviour_tree/SequenceNode.h"

#include <utility>

namespace corvalla::actors::behaviour_tree {

void SequenceNode::Execute(NodeCompletedCallback onNodeCompleted) {
    const RunId run = BeginRun(std::move(onNodeCompleted));
    currentNodeIndex_ = -1;
    Next(run, NodeStatus::Success);
}

void SequenceNode::Next(RunId run, NodeStatus previousNodeStatus) {
    if (!IsCurrentRun(run)) {
        return;
    }
    // The index moves before the checks: with two children, the second completion makes it 2, so
    // that child's status is reported.
    ++currentNodeIndex_;
    if (previousNodeStatus == NodeStatus::Failure ||
        currentNodeIndex_ >= static_cast<int>(childNodes_.size())) {
        Report(previousNodeStatus);
        return;
    }
    childNodes_[currentNodeIndex_]->Execute([this, run](NodeStatus status) { Next(run, status); });
}

}  // namespace corvalla::actors::behaviour_tree
