#pragma once

#include <vector>

#include "actors/behaviour_tree/StructuralNode.h"

namespace corvalla::actors::behaviour_tree {

// Starts every child at once and finishes when all children completed, or, with maxResults of
// 1 or more, as soon as that many results arrived. It reports Success when every recorded
// result is Success, then stops every child. Parallel(1) is a race: the first child to complete
// decides. A child completing inside Execute may finish the node; later children then never
// start. The node reports at most once per run, whatever its children do meanwhile. With no
// children it never reports.
class ParallelNode : public StructuralNode {
public:
    explicit ParallelNode(int maxResults);

    void Execute(NodeCompletedCallback onNodeCompleted) override;

    int MaxResults() const { return maxResults_; }

private:
    void OnSingleNodeCompleted(RunId run, NodeStatus status);
    bool ShouldStop() const;
    NodeStatus AggregatedResult() const;

    int maxResults_;
    std::vector<NodeStatus> results_;
    int completedCount_ = 0;
};

}  // namespace corvalla::actors::behaviour_tree
