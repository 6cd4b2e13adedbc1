/*
 * Keeps run number, running flag, callback and slot in step by changing them together in EndRun,
 * which both Begin and Report pass through.
 */
#include "actors/nodes/ActionNode.h"

#include <utility>

namespace corvalla::actors::nodes {

ActionNode::ActionNode() : slot_(std::make_shared<platform::rx::SerialDisposable>()) {
    disposer_->Add(slot_);
}

ActionNode::RunId ActionNode::Begin(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    EndRun();
    onCompleted_ = std::move(onNodeCompleted);
    running_ = true;
    return runId_;
}

void ActionNode::Hold(RunId run, platform::rx::DisposablePtr waiting) {
    if (IsCurrent(run)) {
        slot_->Set(std::move(waiting));
    } else if (waiting) {
        waiting->Dispose();
    }
}

void ActionNode::Report(behaviour_tree::NodeStatus status) {
    // Taken out first because EndRun clears it; calling it last lets the parent start this node
    // again from within the callback.
    auto callback = std::move(onCompleted_);
    EndRun();
    if (callback) {
        callback(status);
    }
}

void ActionNode::EndRun() {
    ++runId_;
    running_ = false;
    onCompleted_ = nullptr;
    slot_->Clear();
}

}  // namespace corvalla::actors::nodes
