#pragma once

#include <functional>

#include "actors/behaviour_tree/NodeStatus.h"

namespace corvalla::actors::behaviour_tree {

using NodeCompletedCallback = std::function<void(NodeStatus)>;

// One node of an event-driven behaviour tree. Nothing is ticked: a parent starts a child with
// Execute and the child calls the callback once, with Success or Failure, when its work is done,
// either inside Execute or later from a timer, stream or tween on the main thread.
//
// Contract every node keeps:
// - Execute may be called again after the node completed or was stopped; each call starts a
//   fresh run.
// - The callback is called at most once per run.
// - Stop abandons the current run; the stopped run never calls its callback. Stop on a node
//   that is not running does nothing.
class IBehaviourTreeNode {
public:
    virtual ~IBehaviourTreeNode() = default;

    virtual void Execute(NodeCompletedCallback onNodeCompleted) = 0;
    virtual void Stop() = 0;
};

}  // namespace corvalla::actors::behaviour_tree
