/*
 * Reports a percentage roll as success or failure, making no draw when the chance already settles
 * it.
 */
#include "actors/nodes/DecideRandomNode.h"

#include <cmath>

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;

void DecideRandomNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    Begin(std::move(onNodeCompleted));
    bool success = false;
    if (successChance_ >= 100.0) {
        success = true;
    } else if (successChance_ > 0.0) {  // also false for NaN
        const double draw = static_cast<double>(random_->Range(0.0f, 100.0f));
        // A chance of 30 succeeds on a draw of 30 and fails on 30.5.
        success = successChance_ >= draw;
    }
    Report(success ? NodeStatus::Success : NodeStatus::Failure);
}

}  // namespace corvalla::actors::nodes
