#pragma once

#include "actors/behaviour_tree/StructuralNode.h"

namespace corvalla::actors::behaviour_tree {

// Runs its children one after the other. The first Failure ends the sequence with Failure and
// the later children are not started; otherwise it reports the last child's status. With no
// children it reports Success inside Execute.
class SequenceNode : public StructuralNode {
public:
    void Execute(NodeCompletedCallback onNodeCompleted) override;

private:
    void Next(RunId run, NodeStatus previousNodeStatus);

    int currentNodeIndex_ = -1;
};

}  // namespace corvalla::actors::behaviour_tree
