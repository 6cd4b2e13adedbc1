#include "actors/behaviour_tree/RepeatUntil.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::actors::behaviour_tree {

RepeatUntil::RepeatUntil(std::shared_ptr<IBehaviourTreeNode> conditionalNode)
    : conditionalNode_(std::move(conditionalNode)) {
    if (!conditionalNode_) {
        throw platform::core::ArgumentNullError("conditionalNode");
    }
}

void RepeatUntil::Execute(NodeCompletedCallback onNodeCompleted) {
    const RunId run = BeginRun(std::move(onNodeCompleted));
    canExecuteChildren_ = true;
    currentNodeIndex_ = -1;
    conditionalNode_->Execute([this, run](NodeStatus status) {
        if (IsCurrentRun(run)) {
            EndWith(status);
        }
    });
    // A condition that answered at once has ended this run (and the parent may already have
    // started the next one); the children then belong to nobody here.
    Next(run, NodeStatus::Success);
}

void RepeatUntil::Stop() {
    canExecuteChildren_ = false;
    EndRun();
    conditionalNode_->Stop();
    StopChildren();
}

void RepeatUntil::Next(RunId run, NodeStatus previousNodeStatus) {
    if (!IsCurrentRun(run) || !canExecuteChildren_) {
        return;
    }
    if (previousNodeStatus == NodeStatus::Failure) {
        EndWith(NodeStatus::Failure);
        return;
    }
    if (childNodes_.empty()) {
        return;  // nothing to repeat: wait for the condition
    }
    UpdateCurrentNodeIndex();
    childNodes_[currentNodeIndex_]->Execute([this, run](NodeStatus status) { Next(run, status); });
}

void RepeatUntil::UpdateCurrentNodeIndex() {
    ++currentNodeIndex_;
    if (currentNodeIndex_ >= static_cast<int>(childNodes_.size())) {
        currentNodeIndex_ = 0;
    }
}

void RepeatUntil::EndWith(NodeStatus status) {
    NodeCompletedCallback callback = EndRun();
    Stop();
    if (callback) {
        callback(status);
    }
}

}  // namespace corvalla::actors::behaviour_tree
