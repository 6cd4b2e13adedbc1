#pragma once

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Subject.h"
#include "presentation/tutorials/ITutorialStep.h"

namespace corvalla::presentation::tutorials::steps {

// What every step kind shares: its fixed index and its completion stream, which ends with the
// step's bag (the game scene's, once the container has made the step). A kind that waits ends its
// wait subscription before it calls Complete, so it reports once per Start.
class AbstractTutorialStep : public foundation::lifetime::AbstractDisposableFeature, public ITutorialStep {
public:
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    ~AbstractTutorialStep() override;

    int StepIndex() const override { return stepIndex_; }
    platform::rx::Observable<ITutorialStep*> OnCompleted() const override {
        return onCompleted_.AsObservable();
    }

protected:
    explicit AbstractTutorialStep(int stepIndex);

    // Reports the step done; the tutorial may start the next step before this returns.
    void Complete() { onCompleted_.OnNext(this); }

private:
    int stepIndex_;
    platform::rx::Subject<ITutorialStep*> onCompleted_;
};

}  // namespace corvalla::presentation::tutorials::steps
