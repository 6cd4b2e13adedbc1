#pragma once

#include "platform/rx/Subject.h"
#include "presentation/tutorials/ITutorialEventBus.h"

namespace corvalla::presentation::tutorials {

// Hands every published event to the subscribers of the moment, in the publishing call.
class TutorialEventBus final : public ITutorialEventBus {
public:
    void Publish(TutorialEvent tutorialEvent) override { events_.OnNext(tutorialEvent); }
    platform::rx::Observable<TutorialEvent> OnTutorialEvent() const override { return events_.AsObservable(); }

private:
    platform::rx::Subject<TutorialEvent> events_;
};

}  // namespace corvalla::presentation::tutorials
