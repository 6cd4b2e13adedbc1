#pragma once

#include <memory>

#include "actors/behaviour_tree/IBehaviourTreeNode.h"

namespace corvalla::actors::behaviour_tree {

// A node that combines children; children run in the order in which they were added.
class IStructuralNode {
public:
    virtual ~IStructuralNode() = default;

    virtual void AddChild(std::shared_ptr<IBehaviourTreeNode> child) = 0;
};

}  // namespace corvalla::actors::behaviour_tree
