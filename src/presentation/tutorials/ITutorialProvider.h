#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/Observable.h"
#include "presentation/tutorials/TutorialState.h"
#include "presentation/tutorials/TutorialType.h"

namespace corvalla::presentation::tutorials {

// One tutorial as the world reads it.
class ITutorialProvider {
public:
    virtual ~ITutorialProvider() = default;

    virtual TutorialType TutorialId() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<TutorialState>& State() const = 0;
    // The current step's index.
    virtual const platform::rx::IReadOnlyReactiveProperty<int>& StepIndex() const = 0;
    // Each step's index when that step completes.
    virtual platform::rx::Observable<int> OnStepCompleted() const = 0;
    // The stored state is Completed.
    virtual bool IsCompleted() const = 0;
};

}  // namespace corvalla::presentation::tutorials
