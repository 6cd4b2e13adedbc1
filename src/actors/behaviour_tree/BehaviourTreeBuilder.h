#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "actors/behaviour_tree/IBehaviourTreeNode.h"
#include "actors/behaviour_tree/StructuralNode.h"

namespace corvalla::actors::behaviour_tree {

// Fluent assembly of a tree: open a root (Sequence, Selector, Parallel, SequenceIf or
// RepeatUntil), add leaves with Do, sub-trees with Splice and nested structural nodes, close
// every open node with End, then Build.
//
//   auto root = BehaviourTreeBuilder()
//       .Sequence()
//           .Do(enterWorld)
//           .Parallel(1)
//               .Do(endBusiness)
//               .Splice(visit)
//           .End()
//           .Do(goToExit)
//       .End()
//       .Build();
//
// Misuse throws InvalidOperationError (or ArgumentNullError for a missing node) at once; after
// Build the builder refuses every further adding or closing call.
class BehaviourTreeBuilder {
public:
    using NodePtr = std::shared_ptr<IBehaviourTreeNode>;

    BehaviourTreeBuilder& Do(NodePtr node);
    BehaviourTreeBuilder& Sequence();
    BehaviourTreeBuilder& Selector();
    BehaviourTreeBuilder& Parallel(int maxResults);
    BehaviourTreeBuilder& SequenceIf(NodePtr conditionalNode);
    BehaviourTreeBuilder& RepeatUntil(NodePtr conditionalNode);
    BehaviourTreeBuilder& Splice(NodePtr subTree);
    BehaviourTreeBuilder& End();

    // The node closed last by End. Calling it again returns the same root.
    NodePtr Build();

private:
    void EnsureMutable(std::string_view operation) const;
    BehaviourTreeBuilder& Open(std::shared_ptr<StructuralNode> node);

    bool isFinalized_ = false;
    NodePtr currentNode_;
    std::vector<std::shared_ptr<StructuralNode>> structuralNodes_;
};

}  // namespace corvalla::actors::behaviour_tree
