#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "presentation/tutorials/ITutorialStep.h"

namespace corvalla::presentation::tutorials::steps {

// What every step shares: its index, its completion stream and the slot of its one wait.
// Complete() ends the wait, then reports the step; it reports once, whatever calls it again.
// The step's subscriptions, its wait and its completion stream end with the context's bag (joined
// by the container).
class TutorialStepBase : public foundation::lifetime::AbstractDisposableFeature, public ITutorialStep {
public:
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    ~TutorialStepBase() override;

    int StepIndex() const override { return stepIndex_; }
    platform::rx::Observable<ITutorialStep*> OnCompleted() const override { return onCompleted_; }

protected:
    explicit TutorialStepBase(int stepIndex);

    // Keeps the subscription as the step's wait. A wait that completed the step while it was
    // being subscribed (a property reporting its value at once) is ended here.
    void Wait(platform::rx::DisposablePtr subscription);
    // Ends the wait (before a step's last action).
    void EndWait();
    // Ends the wait, then reports the step (once).
    void Complete();
    bool IsCompleted() const { return completed_; }

private:
    int stepIndex_;
    platform::rx::Subject<ITutorialStep*> onCompleted_;
    std::shared_ptr<platform::rx::SerialDisposable> subDisposer_;
    bool completed_ = false;
};

}  // namespace corvalla::presentation::tutorials::steps
