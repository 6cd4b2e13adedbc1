/*
 * Declares a step that has nothing to wait for, so it keeps no subscription, only the modifier it
 * calls.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Blocks the screen's input but where an arrow shows, and is done at once.
class BlockInputTutorialStep final : public TutorialStepBase {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<int>, arrow::ITutorialArrowModifier>;
    BlockInputTutorialStep(int stepIndex,
                           std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier);

    using Factory = platform::di::Factory<BlockInputTutorialStep, int>;

    // Reports completion before it returns, so the next step may already be running when the
    // caller regains control.
    void Start() override;

private:
    // FinishStartGameTutorialStep calls AllowInput on the same interface to free the input again.
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
};

}  // namespace corvalla::presentation::tutorials::steps
