/*
 * Takes down the tutorial's arrows and ends the step without waiting for the player.
 */
#include "presentation/tutorials/steps/HideTutorialStep.h"

#include <utility>

namespace corvalla::presentation::tutorials::steps {

HideTutorialStep::HideTutorialStep(int stepIndex,
                                   std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier)
    : TutorialStepBase(stepIndex), tutorialArrowModifier_(std::move(tutorialArrowModifier)) {}

void HideTutorialStep::Start() {
    // Steps that point at a table or a button leave their arrow showing when they finish.
    tutorialArrowModifier_->HideArrows();
    Complete();
}

}  // namespace corvalla::presentation::tutorials::steps
