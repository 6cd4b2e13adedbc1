#pragma once

#include <memory>

#include "actors/behaviour_tree/StructuralNode.h"

namespace corvalla::actors::behaviour_tree {

// A loop: the children run in order, cyclically, while a condition node runs beside them as a
// watcher (the end of a shift, for example). The loop ends with the condition's own status when
// the condition completes, or with Failure when a child fails; in both cases it stops the
// condition and every child first. A loop without children only waits for its condition.
class RepeatUntil : public StructuralNode {
public:
    explicit RepeatUntil(std::shared_ptr<IBehaviourTreeNode> conditionalNode);

    void Execute(NodeCompletedCallback onNodeCompleted) override;
    // Stops the condition, then every child in list order.
    void Stop() override;

private:
    void Next(RunId run, NodeStatus previousNodeStatus);
    void UpdateCurrentNodeIndex();
    void EndWith(NodeStatus status);

    std::shared_ptr<IBehaviourTreeNode> conditionalNode_;
    int currentNodeIndex_ = -1;
    bool canExecuteChildren_ = false;
};

}  // namespace corvalla::actors::behaviour_tree
