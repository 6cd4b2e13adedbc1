#pragma once

#include "platform/rx/Observable.h"

namespace corvalla::presentation::tutorials {

// One step of a tutorial. The tutorial subscribes to OnCompleted, then calls Start once; the step
// emits itself exactly once when it is done, possibly inside Start.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    virtual int StepIndex() const = 0;
    virtual platform::rx::Observable<ITutorialStep*> OnCompleted() const = 0;
    virtual void Start() = 0;
};

}  // namespace corvalla::presentation::tutorials
