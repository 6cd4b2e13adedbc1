#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/tutorials/ITutorialEventBus.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Publishes its event and is done at once: every subscriber of the bus has it before the step
// reports.
class FireTutorialEventStep final : public TutorialStepBase {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<int>, platform::di::Arg<TutorialEvent>, ITutorialEventBus>;
    FireTutorialEventStep(int stepIndex, TutorialEvent tutorialEvent,
                          std::shared_ptr<ITutorialEventBus> tutorialEventBus);

    using Factory = platform::di::Factory<FireTutorialEventStep, int, TutorialEvent>;

    void Start() override;

    TutorialEvent Event() const { return tutorialEvent_; }

private:
    TutorialEvent tutorialEvent_;
    std::shared_ptr<ITutorialEventBus> tutorialEventBus_;
};

}  // namespace corvalla::presentation::tutorials::steps
