#pragma once

#include "actors/behaviour_tree/StructuralNode.h"

namespace corvalla::actors::behaviour_tree {

// Tries its children one after the other. The first Success ends the selector with Success;
// when every child failed it reports Failure. With no children it reports Failure inside
// Execute.
class SelectorNode : public StructuralNode {
public:
    void Execute(NodeCompletedCallback onNodeCompleted) override;

private:
    void Next(RunId run, NodeStatus previousNodeStatus);

    int currentNodeIndex_ = -1;
};

}  // namespace corvalla::actors::behaviour_tree
