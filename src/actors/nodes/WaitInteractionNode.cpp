/*
 * Runs two timed waits that end in success through a scheduled callback, guarded by the run id so
 * that a timer from an earlier run reports nothing. The first takes its length from the held spot
 * and shows progress; the second takes it from its own bounds.
 */
#include "actors/nodes/WaitInteractionNode.h"

#include <chrono>

#include "world/interactions/ITimedInteraction.h"

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;

void WaitInteractionNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    const auto spot = blackboard_->NextInteractionProvider().View();
    if (!spot) {
        Report(NodeStatus::Failure);
        return;
    }
    const auto timed = std::dynamic_pointer_cast<world::interactions::ITimedInteraction>(spot);
    if (!timed) {
        Report(NodeStatus::Success);
        return;
    }
    const double seconds = timed->DurationSeconds();
    actorModifier_->StartTimedProgressSeconds(seconds);
    Hold(run, scheduler_->Schedule(std::chrono::duration<double>(seconds), [this, run] {
        if (IsCurrent(run)) {
            Report(NodeStatus::Success);
        }
    }));
}

void WaitInteractionNode::Stop() {
    // Read before EndRun, which ends the run; a node that was not waiting leaves the actor's
    // progress alone.
    const bool waiting = IsRunning();
    EndRun();
    if (waiting) {
        actorModifier_->CancelTimedProgress();
    }
}

void WaitRandomNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    // With bounds 2 and -1 nothing is drawn and the wait is 2 seconds.
    const double seconds = randomize_ ? random_->Range(minWaitSeconds_, maxWaitSeconds_) : minWaitSeconds_;
    Hold(run, scheduler_->Schedule(std::chrono::duration<double>(seconds), [this, run] {
        if (IsCurrent(run)) {
            Report(NodeStatus::Success);
        }
    }));
}

}  // namespace corvalla::actors::nodes
