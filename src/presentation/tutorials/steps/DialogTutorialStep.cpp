/*
 * Checks a list of dialog texts when the step is made, then shows them at Start and completes when
 * the dialog provider reports the end. The provider only signals, while the modifier does the
 * showing, so the step ties the two together through one subscription.
 */
#include "presentation/tutorials/steps/DialogTutorialStep.h"

#include <fmt/format.h>

#include <utility>

#include "platform/core/Errors.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::tutorials::steps {

namespace {

// Runs in the initialiser list, so a list that fails never reaches a finished step. For ids {1,
// 99} where the table lacks 99, the loop passes 1 and throws naming 99.
std::vector<int> Checked(int stepIndex, TutorialType tutorialType, std::vector<int> dialogTextIds) {
    if (dialogTextIds.empty()) {
        throw platform::core::ArgumentError(
            fmt::format("Tutorial step {}: a dialog step needs texts", stepIndex));
    }
    for (int id : dialogTextIds) {
        // The text itself is discarded; the lookup serves only to learn whether the id exists.
        try {
            (void)shell::services::localization::LocalizationService::TutorialDialogText(tutorialType, id);
        } catch (const platform::core::ArgumentOutOfRangeError&) {
            // Thrown anew so that the message carries the step index and the failing id.
            throw platform::core::ArgumentOutOfRangeWithValue(
                "dialogTextIds", id, fmt::format("Tutorial step {}: no dialog text of this id.", stepIndex));
        }
    }
    return dialogTextIds;
}

}  // namespace

DialogTutorialStep::DialogTutorialStep(
    int stepIndex, TutorialType tutorialType, std::vector<int> dialogTextIds,
    std::shared_ptr<dialog::ITutorialDialogProvider> tutorialDialogProvider,
    std::shared_ptr<dialog::ITutorialDialogModifier> tutorialDialogModifier)
    : TutorialStepBase(stepIndex),
      tutorialType_(tutorialType),
      dialogTextIds_(Checked(stepIndex, tutorialType, std::move(dialogTextIds))),
      tutorialDialogProvider_(std::move(tutorialDialogProvider)),
      tutorialDialogModifier_(std::move(tutorialDialogModifier)) {
    disposer_->Add(dialogDisposer_);
}

void DialogTutorialStep::Start() {
    // Subscribed before the dialog is shown, so that a completion reported during ShowDialogSteps
    // is not missed.
    dialogDisposer_->Set(
        tutorialDialogProvider_->OnDialogStepsCompleted().Subscribe([this](const platform::rx::Unit&) {
            dialogDisposer_->Clear();
            Complete();
        }));
    tutorialDialogModifier_->ShowDialogSteps(tutorialType_, dialogTextIds_);
}

}  // namespace corvalla::presentation::tutorials::steps
