/*
 * Waits on a staff member's hired flag and reports when it drops.
 */
#include "actors/nodes/QuitEmploymentNode.h"

#include "foundation/reactive/ReactiveStreamExtensions.h"

namespace corvalla::actors::nodes {

void QuitEmploymentNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    // Works on pairs of values rather than single ones, so a flag that is false from the start
    // does not complete the run.
    Hold(run, foundation::reactive::ReactiveStreamExtensions::IfSwitchedToFalse(member_->IsHired())
                  .Subscribe([this, run](const platform::rx::Pair<bool>&) {
                      if (IsCurrent(run)) {
                          Report(behaviour_tree::NodeStatus::Success);
                      }
                  }));
}

}  // namespace corvalla::actors::nodes
