#pragma once

#include "platform/rx/Observable.h"
#include "presentation/tutorials/TutorialEvent.h"

namespace corvalla::presentation::tutorials {

// Tells the tutorial what happened in the world, synchronously.
class ITutorialEventBus {
public:
    virtual ~ITutorialEventBus() = default;

    virtual void Publish(TutorialEvent tutorialEvent) = 0;
    virtual platform::rx::Observable<TutorialEvent> OnTutorialEvent() const = 0;
};

}  // namespace corvalla::presentation::tutorials
