/*
 * Runs the life cycle shared by the tutorial steps: a subclass hands its subscription to Wait, and
 * Complete ends it and reports the step. The completed_ flag guards both, so late or repeated
 * signals have no effect. Disposal ends the wait and the completion stream.
 */
#include "presentation/tutorials/steps/TutorialStepBase.h"

#include <utility>

#include "platform/rx/Disposable.h"

namespace corvalla::presentation::tutorials::steps {

TutorialStepBase::TutorialStepBase(int stepIndex)
    : stepIndex_(stepIndex), subDisposer_(std::make_shared<platform::rx::SerialDisposable>()) {
    // The slot is registered once, so whatever subscription it holds later ends with the step.
    disposer_->Add(subDisposer_);
    disposer_->Add(platform::rx::Disposable::Create([this] { onCompleted_.OnCompleted(); }));
}

TutorialStepBase::~TutorialStepBase() {
    // Ends the completion stream and the subclass's subscriptions while the members still exist.
    disposer_->Dispose();
}

void TutorialStepBase::Wait(platform::rx::DisposablePtr subscription) {
    // Subscribe may call Complete before it returns. Complete then clears a still empty slot, and
    // the subscription arrives here afterwards; storing it would leave a finished step listening.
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
    // Set before the clearing and the report, so a subscriber that calls Complete again from
    // within OnNext returns at the guard above.
    completed_ = true;
    subDisposer_->Clear();
    onCompleted_.OnNext(this);
}

}  // namespace corvalla::presentation::tutorials::steps
