#include "actors/behaviour_tree/ParallelNode.h"

#include <algorithm>
#include <utility>

namespace corvalla::actors::behaviour_tree {

ParallelNode::ParallelNode(int maxResults) : maxResults_(maxResults) {}

void ParallelNode::Execute(NodeCompletedCallback onNodeCompleted) {
    const RunId run = BeginRun(std::move(onNodeCompleted));
    completedCount_ = 0;
    results_.clear();
    for (std::size_t i = 0; i < childNodes_.size() && IsCurrentRun(run); ++i) {
        childNodes_[i]->Execute([this, run](NodeStatus status) { OnSingleNodeCompleted(run, status); });
    }
}

void ParallelNode::OnSingleNodeCompleted(RunId run, NodeStatus status) {
    if (!IsCurrentRun(run)) {
        return;  // the run already reported or was stopped
    }
    ++completedCount_;
    results_.push_back(status);
    if (!ShouldStop()) {
        return;
    }
    const NodeStatus result = AggregatedResult();
    NodeCompletedCallback callback = EndRun();
    const RunId afterReport = CurrentRun();
    if (callback) {
        callback(result);
    }
    // The parent may have stopped or re-executed this node inside its callback: the children
    // then are already stopped, or running for the new run, and must be left alone.
    if (IsCurrentRun(afterReport)) {
        StopChildren();
    }
}

bool ParallelNode::ShouldStop() const {
    if (completedCount_ >= static_cast<int>(childNodes_.size())) {
        return true;
    }
    return maxResults_ >= 1 && static_cast<int>(results_.size()) >= maxResults_;
}

NodeStatus ParallelNode::AggregatedResult() const {
    const bool allSucceeded =
        std::all_of(results_.begin(), results_.end(), [](NodeStatus s) { return s == NodeStatus::Success; });
    return allSucceeded ? NodeStatus::Success : NodeStatus::Failure;
}

}  // namespace corvalla::actors::behaviour_tree
