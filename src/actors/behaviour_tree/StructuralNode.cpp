/*
 * Keeps the run bookkeeping for the nodes built on it. Report and Stop both go through EndRun,
 * which moves the id on and empties the callback slot before outside code is called, so a
 * re-entrant call finds the old run already closed.
 */
#include "actors/behaviour_tree/StructuralNode.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::actors::behaviour_tree {

void StructuralNode::AddChild(std::shared_ptr<IBehaviourTreeNode> child) {
    if (!child) {
        throw platform::core::ArgumentNullError("child");
    }
    childNodes_.push_back(std::move(child));
}

void StructuralNode::Stop() {
    EndRun();
    StopChildren();
}

StructuralNode::RunId StructuralNode::BeginRun(NodeCompletedCallback onNodeCompleted) {
    onNodeCompleted_ = std::move(onNodeCompleted);
    return ++runId_;
}

void StructuralNode::Report(NodeStatus status) {
    NodeCompletedCallback callback = EndRun();
    if (callback) {
        callback(status);
    }
}

NodeCompletedCallback StructuralNode::EndRun() {
    ++runId_;
    NodeCompletedCallback callback = std::move(onNodeCompleted_);
    // A moved-from callback may be left in an unspecified state, so the slot is cleared
    // explicitly.
    onNodeCompleted_ = nullptr;
    return callback;
}

void StructuralNode::StopChildren() {
    // Index loop: a child's Stop may not add children, but it may re-enter this node.
    for (std::size_t i = 0; i < childNodes_.size(); ++i) {
        childNodes_[i]->Stop();
    }
}

}  // namespace corvalla::actors::behaviour_tree
