#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "actors/behaviour_tree/IBehaviourTreeNode.h"
#include "actors/behaviour_tree/IStructuralNode.h"

namespace corvalla::actors::behaviour_tree {

// Shared ground of the structural nodes: the child list, the parent's callback and a run id.
//
// Every run gets a new id and every callback handed to a child captures it. Reporting, Stop and
// a new Execute all move the id on, so a child result that belongs to an ended run is dropped.
// This keeps a structural node silent after Stop and safe when its parent re-executes it from
// inside the completion callback (which happens whenever a loop restarts a child that reported
// synchronously).
class StructuralNode : public IBehaviourTreeNode, public IStructuralNode {
public:
    void AddChild(std::shared_ptr<IBehaviourTreeNode> child) override;

    // Ends the current run without reporting and stops every child in list order.
    void Stop() override;

    const std::vector<std::shared_ptr<IBehaviourTreeNode>>& Children() const { return childNodes_; }

protected:
    using RunId = std::uint64_t;

    RunId BeginRun(NodeCompletedCallback onNodeCompleted);
    bool IsCurrentRun(RunId run) const { return run == runId_; }
    RunId CurrentRun() const { return runId_; }

    // Ends the run, then calls the parent's callback. Nothing of the ended run may be touched
    // afterwards: the callback may already have started the next run.
    void Report(NodeStatus status);
    // Ends the run without reporting; returns the callback the run held.
    NodeCompletedCallback EndRun();
    void StopChildren();

    std::vector<std::shared_ptr<IBehaviourTreeNode>> childNodes_;

private:
    NodeCompletedCallback onNodeCompleted_;
    RunId runId_ = 0;
};

}  // namespace corvalla::actors::behaviour_tree
