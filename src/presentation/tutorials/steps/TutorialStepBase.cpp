#include "presentation/tutorials/steps/TutorialStepBase.h"

#include <utility>

namespace corvalla::presentation::tutorials::steps {

TutorialStepBase::TutorialStepBase(int stepIndex)
    : stepIndex_(stepIndex), subDisposer_(std::make_shared<platform::rx::SerialDisposable>()) {
    disposer_->Add(subDisposer_);
}

void TutorialStepBase::Wait(platform::rx::DisposablePtr subscription) {
    if (completed_) {
        if (subscription) {
            subscription->Dispose();
        }
        return;
    }
    subDisposer_->Set(std::move(subscription));
}

void TutorialStepBase::EndWait() {
    subDisposer_->Clear();
}

void TutorialStepBase::Complete() {
    if (completed_) {
        return;
    }
    completed_ = true;
    subDisposer_->Clear();
    onCompleted_.OnNext(this);
}

}  // namespace corvalla::presentation::tutorials::steps
