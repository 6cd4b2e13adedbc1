/*
 * Sends its stored event through the shared bus and ends the step in the same call, so no
 * subscription is left open.
 */
#include "presentation/tutorials/steps/FireTutorialEventStep.h"

#include <utility>

namespace corvalla::presentation::tutorials::steps {

FireTutorialEventStep::FireTutorialEventStep(int stepIndex, TutorialEvent tutorialEvent,
                                             std::shared_ptr<ITutorialEventBus> tutorialEventBus)
    : TutorialStepBase(stepIndex),
      tutorialEvent_(tutorialEvent),
      tutorialEventBus_(std::move(tutorialEventBus)) {}

void FireTutorialEventStep::Start() {
    // The bus is called on each Start, so starting twice publishes twice.
    tutorialEventBus_->Publish(tutorialEvent_);
    Complete();
}

}  // namespace corvalla::presentation::tutorials::steps
