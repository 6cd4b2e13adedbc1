#pragma once

namespace corvalla::actors::behaviour_tree {

// The result a node reports when its run ends. Running exists for completeness: no node ever
// reports it, every completion carries Success or Failure.
enum class NodeStatus : int {
    Success = 0,
    Failure = 1,
    Running = 2,
};

}  // namespace corvalla::actors::behaviour_tree
