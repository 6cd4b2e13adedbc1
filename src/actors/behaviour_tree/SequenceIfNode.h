#pragma once

#include <memory>

#include "actors/behaviour_tree/StructuralNode.h"

namespace corvalla::actors::behaviour_tree {

// A sequence guarded by a condition node. A condition that reports anything but Success makes
// the node report Success at once without running a child (a false condition is no failure);
// otherwise the children run as in a sequence. Stop stops the children, not the condition:
// conditions are expected to answer at once, and a late answer of a stopped run is dropped.
class SequenceIfNode : public StructuralNode {
public:
    explicit SequenceIfNode(std::shared_ptr<IBehaviourTreeNode> conditionalNode);

    void Execute(NodeCompletedCallback onNodeCompleted) override;

private:
    void OnConditionCompleted(RunId run, NodeStatus status);
    void Next(RunId run, NodeStatus previousNodeStatus);

    std::shared_ptr<IBehaviourTreeNode> conditionalNode_;
    int currentNodeIndex_ = -1;
};

}  // namespace corvalla::actors::behaviour_tree
