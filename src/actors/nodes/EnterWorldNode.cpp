/*
 * Execute looks at the actor's current waypoint to decide whether to spawn it, and leaves the
 * report to a next-frame subscription tied to the run.
 */
#include "actors/nodes/EnterWorldNode.h"

#include "platform/rx/Observable.h"

namespace corvalla::actors::nodes {

void EnterWorldNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    // A node made without a waypoint spawns nothing, yet still succeeds.
    if (actorState_->CurrentWaypoint().Value() == nullptr && waypoint_ != nullptr) {
        actorModifier_->SpawnAt(waypoint_);
    }
    Hold(run, platform::rx::NextFrame(frames_).Subscribe([this, run](const platform::rx::Unit&) {
        if (IsCurrent(run)) {
            Report(behaviour_tree::NodeStatus::Success);
        }
    }));
}

}  // namespace corvalla::actors::nodes
