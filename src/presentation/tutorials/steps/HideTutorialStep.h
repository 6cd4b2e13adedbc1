/*
 * Declares the step that clears arrows left behind by earlier ones; it needs a step index and the
 * arrow service.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Hides the tutorial's arrows and is done at once.
class HideTutorialStep final : public TutorialStepBase {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<int>, arrow::ITutorialArrowModifier>;
    // The index comes from the caller of Factory, and the arrow service is injected.
    HideTutorialStep(int stepIndex, std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier);

    using Factory = platform::di::Factory<HideTutorialStep, int>;

    void Start() override;

private:
    // Shared with the steps that show arrows.
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
};

}  // namespace corvalla::presentation::tutorials::steps
