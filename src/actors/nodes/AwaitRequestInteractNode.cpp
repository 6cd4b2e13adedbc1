/*
 * Polls for a spot against a patience timer, and the first of the two to succeed or run out
 * decides the result. Execute asks once through HasSpot and sets up the timers only on a miss.
 */
#include "actors/nodes/AwaitRequestInteractNode.h"

#include <chrono>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;

AwaitRequestInteractNode::AwaitRequestInteractNode(
    std::shared_ptr<state::IActorStateProvider> actorState, std::shared_ptr<state::IActorStateModifier> actorModifier,
    std::shared_ptr<world::interactions::IInteractionResolver> resolver,
    std::shared_ptr<platform::rx::IScheduler> scheduler)
    : actorState_(std::move(actorState)),
      actorModifier_(std::move(actorModifier)),
      resolver_(std::move(resolver)),
      scheduler_(std::move(scheduler)) {}

// The found spot is dropped, so a caller learns that one exists but not which.
bool AwaitRequestInteractNode::HasSpot() const {
    std::shared_ptr<world::interactions::IInteractionProvider> spot;
    return resolver_->TryFindInteraction(actorState_->EntityCount(), spot);
}

void AwaitRequestInteractNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    if (HasSpot()) {
        Report(NodeStatus::Success);
        return;
    }
    // One disposable holds both timers, so they are kept and released together.
    auto wait = std::make_shared<platform::rx::CompositeDisposable>();
    wait->Add(scheduler_->Schedule(std::chrono::duration<double>(actorState_->MaxWaitTimeSeconds()), [this, run] {
        if (IsCurrent(run)) {
            actorModifier_->ReactToQuitQueue();
            Report(NodeStatus::Failure);
        }
    }));
    // With a patience of 1.2 s the checks come at 0, 0.5 and 1.0 s and the wait fails at 1.2 s;
    // below 0.5 s only the first check is made.
    wait->Add(platform::rx::Interval(std::chrono::duration<double>(kPollingIntervalSeconds), scheduler_)
                  .Subscribe([this, run](std::int64_t) {
                      if (IsCurrent(run) && HasSpot()) {
                          Report(NodeStatus::Success);
                      }
                  }));
    Hold(run, wait);
}

}  // namespace corvalla::actors::nodes
