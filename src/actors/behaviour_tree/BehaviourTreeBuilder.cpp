/*
 * Turns a chain of calls into a tree by keeping a stack of the structural nodes that are still
 * open. Opening a node attaches it to the top of the stack and pushes it; Do and Splice attach to
 * the top without pushing; End pops. Build hands out the node popped last, once the stack is
 * empty, and locks the builder.
 */
#include "actors/behaviour_tree/BehaviourTreeBuilder.h"

#include <string>
#include <utility>

#include "actors/behaviour_tree/ParallelNode.h"
#include "actors/behaviour_tree/RepeatUntil.h"
#include "actors/behaviour_tree/SelectorNode.h"
#include "actors/behaviour_tree/SequenceIfNode.h"
#include "actors/behaviour_tree/SequenceNode.h"
#include "platform/core/Errors.h"

namespace corvalla::actors::behaviour_tree {

using platform::core::ArgumentNullError;
using platform::core::InvalidOperationError;

// The null check comes first, so a missing node is reported as such even on a finalized builder.
BehaviourTreeBuilder& BehaviourTreeBuilder::Do(NodePtr node) {
    if (!node) {
        throw ArgumentNullError("node");
    }
    EnsureMutable("Do");
    if (structuralNodes_.empty()) {
        throw InvalidOperationError("Can't create an unnested ActionNode, it must be a leaf node.");
    }
    structuralNodes_.back()->AddChild(std::move(node));
    return *this;
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Sequence() {
    EnsureMutable("Sequence");
    return Open(std::make_shared<SequenceNode>());
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Selector() {
    EnsureMutable("Selector");
    return Open(std::make_shared<SelectorNode>());
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Parallel(int maxResults) {
    EnsureMutable("Parallel");
    return Open(std::make_shared<ParallelNode>(maxResults));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::SequenceIf(NodePtr conditionalNode) {
    if (!conditionalNode) {
        throw ArgumentNullError("condition");
    }
    EnsureMutable("SequenceIf");
    return Open(std::make_shared<SequenceIfNode>(std::move(conditionalNode)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::RepeatUntil(NodePtr conditionalNode) {
    if (!conditionalNode) {
        throw ArgumentNullError("condition");
    }
    EnsureMutable("RepeatUntil");
    // The qualified name is needed because inside this method plain RepeatUntil means the member
    // function, not the node class.
    return Open(std::make_shared<behaviour_tree::RepeatUntil>(std::move(conditionalNode)));
}

// The sub-tree goes in as one child with its own root, so its steps are not merged into the
// parent: a spliced sequence inside a parallel still runs in order.
BehaviourTreeBuilder& BehaviourTreeBuilder::Splice(NodePtr subTree) {
    if (!subTree) {
        throw ArgumentNullError("subTree");
    }
    EnsureMutable("Splice");
    if (structuralNodes_.empty()) {
        throw InvalidOperationError("Can't splice an unnested sub-tree, there must be a parent-tree.");
    }
    structuralNodes_.back()->AddChild(std::move(subTree));
    return *this;
}

BehaviourTreeBuilder& BehaviourTreeBuilder::End() {
    EnsureMutable("End");
    if (structuralNodes_.empty()) {
        throw InvalidOperationError("Stack empty.");
    }
    // Overwritten at each End, so the outermost node is what remains. With Sequence, Parallel,
    // End, End, it holds the parallel after the first End and the sequence after the second.
    currentNode_ = std::move(structuralNodes_.back());
    structuralNodes_.pop_back();
    return *this;
}

BehaviourTreeBuilder::NodePtr BehaviourTreeBuilder::Build() {
    // Set by End alone, so a chain that opened nodes but closed none also stops here, before the
    // check for open nodes.
    if (!currentNode_) {
        throw InvalidOperationError("Can't create a behaviour tree with zero nodes");
    }
    if (!structuralNodes_.empty()) {
        throw InvalidOperationError("Cannot build tree from non-root node. Did you forget to call End()?");
    }
    isFinalized_ = true;
    return currentNode_;
}

void BehaviourTreeBuilder::EnsureMutable(std::string_view operation) const {
    if (isFinalized_) {
        throw InvalidOperationError("Cannot add " + std::string(operation) + " to finalized tree");
    }
}

// The parent is linked before the push, while back() is still the parent; the other way round the
// node would become its own child. With an empty stack the node has no parent and becomes a root.
BehaviourTreeBuilder& BehaviourTreeBuilder::Open(std::shared_ptr<StructuralNode> node) {
    if (!structuralNodes_.empty()) {
        structuralNodes_.back()->AddChild(node);
    }
    structuralNodes_.push_back(std::move(node));
    return *this;
}

}  // namespace corvalla::actors::behaviour_tree
