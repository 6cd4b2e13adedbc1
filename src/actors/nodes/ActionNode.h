#pragma once

#include <cstdint>
#include <memory>

#include "actors/behaviour_tree/IBehaviourTreeNode.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/SerialDisposable.h"

namespace corvalla::actors::nodes {

// The base of every action node. A run starts with Begin, which keeps the parent's callback and
// numbers the run; whatever the run waits on (a timer, a subscription, a tween, or a group of
// them) sits in one replaceable slot, so starting anew or stopping ends it. Report ends the run
// and calls the parent once; a stopped run never reports, and a late timer or signal of an
// ended run finds its run number outdated and does nothing. The slot ends with the game scene.
class ActionNode : public foundation::lifetime::AbstractDisposableFeature,
                   public behaviour_tree::IBehaviourTreeNode {
public:
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

protected:
    using RunId = std::uint64_t;

    ActionNode();

    // Ends what the previous run still held and starts a new run.
    RunId Begin(behaviour_tree::NodeCompletedCallback onNodeCompleted);
    bool IsCurrent(RunId run) const { return run == runId_ && running_; }
    // A run has begun and neither reported nor was stopped.
    bool IsRunning() const { return running_; }
    // Puts what the run waits on into the slot; a run that has already ended disposes it at once
    // (a subscription that delivered its answer inside Subscribe).
    void Hold(RunId run, platform::rx::DisposablePtr waiting);
    // Ends the run and reports to the parent.
    void Report(behaviour_tree::NodeStatus status);
    // Ends the run without a report (for Stop).
    void EndRun();

private:
    std::shared_ptr<platform::rx::SerialDisposable> slot_;
    behaviour_tree::NodeCompletedCallback onCompleted_;
    RunId runId_ = 0;
    bool running_ = false;
};

}  // namespace corvalla::actors::nodes
