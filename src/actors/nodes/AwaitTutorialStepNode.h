/*
 * Links actors and the tutorial in both directions: one node holds its branch until a step has
 * been passed, the other publishes an event and succeeds within Execute. The waiting node reads
 * the tutorial provider and needs a frame source for its delay, while the notifying node only
 * writes to the event bus. Neither reports failure.
 */
#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "platform/di/Context.h"
#include "platform/rx/IFrameSource.h"
#include "presentation/tutorials/ITutorialEventBus.h"
#include "presentation/tutorials/ITutorialProvider.h"

namespace corvalla::actors::nodes {

// Waits until a tutorial step is passed: the tutorial is completed or beyond the step (noticed
// one frame later), or the step completes (at once).
class AwaitTutorialStepNode final : public ActionNode {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<presentation::tutorials::ITutorialProvider>>,
                           platform::di::Arg<int>, platform::rx::IFrameSource>;
    AwaitTutorialStepNode(std::shared_ptr<presentation::tutorials::ITutorialProvider> tutorial, int stepIndex,
                          std::shared_ptr<platform::rx::IFrameSource> frames)
        : tutorial_(std::move(tutorial)), stepIndex_(stepIndex), frames_(std::move(frames)) {}
    using Factory = platform::di::Factory<AwaitTutorialStepNode,
                                          std::shared_ptr<presentation::tutorials::ITutorialProvider>, int>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    // Ending the run is enough, as the wait changes no actor or tutorial state that would need
    // undoing.
    void Stop() override { EndRun(); }

private:
    std::shared_ptr<presentation::tutorials::ITutorialProvider> tutorial_;
    // Compared both with the provider's current index and with the number carried by the
    // completion event, so the two must count steps the same way.
    int stepIndex_;
    std::shared_ptr<platform::rx::IFrameSource> frames_;
};

// Tells the tutorial an event of its guest group.
class NotifyTutorialNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<presentation::tutorials::TutorialEvent>,
                                            presentation::tutorials::ITutorialEventBus>;
    NotifyTutorialNode(presentation::tutorials::TutorialEvent tutorialEvent,
                       std::shared_ptr<presentation::tutorials::ITutorialEventBus> eventBus)
        : tutorialEvent_(tutorialEvent), eventBus_(std::move(eventBus)) {}
    using Factory = platform::di::Factory<NotifyTutorialNode, presentation::tutorials::TutorialEvent>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override {
        Begin(std::move(onNodeCompleted));
        // The event is published before success is reported, so the tree moves on only after the
        // tutorial has been told.
        eventBus_->Publish(tutorialEvent_);
        Report(behaviour_tree::NodeStatus::Success);
    }
    void Stop() override { EndRun(); }

private:
    presentation::tutorials::TutorialEvent tutorialEvent_;
    std::shared_ptr<presentation::tutorials::ITutorialEventBus> eventBus_;
};

}  // namespace corvalla::actors::nodes
