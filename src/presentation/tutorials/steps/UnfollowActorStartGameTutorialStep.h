/*
 * Declares a step without any player action: it changes the camera and hands straight on to
 * whatever listens for completion.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// The camera stops following; done at once.
class UnfollowActorStartGameTutorialStep final : public TutorialStepBase {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<int>, camera::IGameCameraModifier>;
    using Factory = platform::di::Factory<UnfollowActorStartGameTutorialStep, int>;

    // The index comes from the caller of Factory and the camera from the container, in the order
    // of Dependencies.
    UnfollowActorStartGameTutorialStep(int stepIndex,
                                       std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier);

    // Reports completion before it returns, so code after a call to Start must not assume that the
    // step is still running.
    void Start() override;

private:
    std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier_;
};

}  // namespace corvalla::presentation::tutorials::steps
