/*
 * Steps through a list of text ids and publishes the current one. ShowDialogSteps loads a list and
 * starts at its first id; Continue moves on by one until the list is used up.
 */
#include "presentation/tutorials/dialog/TutorialDialogModel.h"

#include "platform/rx/Disposable.h"

namespace corvalla::presentation::tutorials::dialog {

TutorialDialogModel::TutorialDialogModel() {
    disposer_->Add(isVisible_.AsDisposable());
    disposer_->Add(tutorialType_.AsDisposable());
    disposer_->Add(currentDialogTextId_.AsDisposable());
    disposer_->Add(platform::rx::Disposable::Create([this] { onDialogStepsCompleted_.OnCompleted(); }));
}

TutorialDialogModel::~TutorialDialogModel() {
    // Ends the streams while they still exist.
    disposer_->Dispose();
}

void TutorialDialogModel::Continue() {
    if (!isVisible_.Value()) {
        return;
    }
    // With ids {7, 8}, index 0 gives 1 < 2 and moves to 8; index 1 gives 2 < 2 and ends the list.
    // Adding on the left also keeps an empty list from wrapping below 0.
    if (currentIndex_ + 1 < dialogTextIds_.size()) {
        ++currentIndex_;
        currentDialogTextId_.SetValue(dialogTextIds_[currentIndex_]);
        return;
    }
    // Hidden first, so a listener that shows another list from the completion event is not hidden
    // again afterwards.
    isVisible_.SetValue(false);
    onDialogStepsCompleted_.OnNext({});
}

void TutorialDialogModel::SetIsVisible(bool value) {
    isVisible_.SetValue(value);
}

void TutorialDialogModel::ShowDialogSteps(presentation::tutorials::TutorialType tutorialType,
                                          std::vector<int> dialogTextIds) {
    if (dialogTextIds.empty()) {
        return;
    }
    // The type first: the text is looked up by type when the id changes.
    tutorialType_.SetValue(tutorialType);
    currentIndex_ = 0;
    dialogTextIds_ = std::move(dialogTextIds);
    currentDialogTextId_.SetValue(dialogTextIds_[0]);
    isVisible_.SetValue(true);
}

}  // namespace corvalla::presentation::tutorials::dialog
