/*
 * Turns on the tutorial's input block and completes within the same Start call; the block stays on
 * afterwards, as nothing here lifts it.
 */
#include "presentation/tutorials/steps/BlockInputTutorialStep.h"

#include <utility>

namespace corvalla::presentation::tutorials::steps {

BlockInputTutorialStep::BlockInputTutorialStep(
    int stepIndex, std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier)
    : TutorialStepBase(stepIndex), tutorialArrowModifier_(std::move(tutorialArrowModifier)) {}

void BlockInputTutorialStep::Start() {
    // Comes before Complete, so the block is already requested when the next step starts.
    tutorialArrowModifier_->BlockInput();
    Complete();
}

}  // namespace corvalla::presentation::tutorials::steps
