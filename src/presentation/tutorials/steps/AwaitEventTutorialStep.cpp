/*
 * Waits for one chosen event on the tutorial event bus and completes the step when it arrives. The
 * subscription sits in a serial slot that the step's bag owns too, so it ends with the step.
 */
#include "presentation/tutorials/steps/AwaitEventTutorialStep.h"

#include <utility>

namespace corvalla::presentation::tutorials::steps {

AwaitEventTutorialStep::AwaitEventTutorialStep(int stepIndex, TutorialEvent tutorialEvent,
                                               std::shared_ptr<ITutorialEventBus> tutorialEventBus)
    : TutorialStepBase(stepIndex),
      tutorialEvent_(tutorialEvent),
      tutorialEventBus_(std::move(tutorialEventBus)) {
    disposer_->Add(eventDisposer_);
}

void AwaitEventTutorialStep::Start() {
    eventDisposer_->Set(
        tutorialEventBus_->OnTutorialEvent()
            .Where([awaited = tutorialEvent_](TutorialEvent published) { return published == awaited; })
            .Subscribe([this](TutorialEvent) {
                // Emptied before Complete, because the next step may start inside that call and
                // this one must no longer be listening.
                eventDisposer_->Clear();
                Complete();
            }));
}

}  // namespace corvalla::presentation::tutorials::steps
