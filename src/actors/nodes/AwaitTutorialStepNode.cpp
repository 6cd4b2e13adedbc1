/*
 * Watches a tutorial by two routes, its state and step index on one side and its step-completed
 * event on the other. Either can end the run, and both subscriptions are held together for it.
 */
#include "actors/nodes/AwaitTutorialStepNode.h"

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;

void AwaitTutorialStepNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    auto wait = std::make_shared<platform::rx::CompositeDisposable>();
    // For step 2, index 3 passes and index 2 does not; a completed tutorial passes at any index.
    const auto passed = [this] { return tutorial_->IsCompleted() || tutorial_->StepIndex().Value() > stepIndex_; };
    // The condition is tested before the frame delay and not again after it; only the run check
    // follows.
    wait->Add(tutorial_->State()
                  .AsUnit()
                  .Merge(tutorial_->StepIndex().AsUnit())
                  .Where([passed](const platform::rx::Unit&) { return passed(); })
                  .DelayFrame(1, frames_)
                  .Subscribe([this, run](const platform::rx::Unit&) {
                      if (IsCurrent(run)) {
                          Report(NodeStatus::Success);
                      }
                  }));
    wait->Add(tutorial_->OnStepCompleted().Subscribe([this, run](int step) {
        if (step == stepIndex_ && IsCurrent(run)) {
            Report(NodeStatus::Success);
        }
    }));
    Hold(run, wait);
}

}  // namespace corvalla::actors::nodes
