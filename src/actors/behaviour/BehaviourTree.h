#pragma once

#include <memory>

#include "actors/behaviour_tree/IBehaviourTreeNode.h"

namespace corvalla::actors::behaviour {

// One authored tree, as its factory built it for one actor.
struct BehaviourTree {
    std::shared_ptr<behaviour_tree::IBehaviourTreeNode> StartNode;
};

}  // namespace corvalla::actors::behaviour
