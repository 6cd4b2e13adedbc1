/*
 * Declares a step that holds the tutorial back until a given event is published, with the event
 * fixed when the step is made.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/rx/SerialDisposable.h"
#include "presentation/tutorials/ITutorialEventBus.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Done at the first publication of its event after Start; earlier ones are not seen.
class AwaitEventTutorialStep final : public TutorialStepBase {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<int>, platform::di::Arg<TutorialEvent>, ITutorialEventBus>;
    AwaitEventTutorialStep(int stepIndex, TutorialEvent tutorialEvent,
                           std::shared_ptr<ITutorialEventBus> tutorialEventBus);

    using Factory = platform::di::Factory<AwaitEventTutorialStep, int, TutorialEvent>;

    // Opens the subscription and returns; completion comes later, from within the bus's
    // publication.
    void Start() override;

    TutorialEvent Event() const { return tutorialEvent_; }

private:
    TutorialEvent tutorialEvent_;
    std::shared_ptr<ITutorialEventBus> tutorialEventBus_;
    // Holds the one running subscription. Setting a new one disposes the one before, so a second
    // Start does not listen twice.
    std::shared_ptr<platform::rx::SerialDisposable> eventDisposer_ =
        std::make_shared<platform::rx::SerialDisposable>();
};

}  // namespace corvalla::presentation::tutorials::steps
