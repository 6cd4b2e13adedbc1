/*
 * Declares a two-stage camera step: a move to a fixed point, then a hand-over to live tracking.
 * The stages are joined by callbacks that capture the step, so it must stay alive until the second
 * has run.
 */
#pragma once

#include <memory>

#include "actors/special/spawning/ITutorialCustomerSpawner.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/rx/IFrameSource.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/camera/IGameCameraProvider.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Moves the camera to where the tutorial's guest group stands (no offset, focus zoom); one frame
// after the camera has stopped there it follows the group, and the step is done.
class FollowActorStartGameTutorialStep final : public TutorialStepBase {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<int>, actors::special::spawning::ITutorialCustomerSpawner,
                           camera::IGameCameraProvider, camera::IGameCameraModifier,
                           platform::rx::IFrameSource, foundation::logging::ILogger>;
    using Factory = platform::di::Factory<FollowActorStartGameTutorialStep, int>;

    FollowActorStartGameTutorialStep(
        int stepIndex,
        std::shared_ptr<actors::special::spawning::ITutorialCustomerSpawner> tutorialCustomerSpawner,
        std::shared_ptr<camera::IGameCameraProvider> gameCameraProvider,
        std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier,
        std::shared_ptr<platform::rx::IFrameSource> frames,
        std::shared_ptr<foundation::logging::ILogger> logger);

    // Ends the step directly when there is no group; otherwise it returns with the camera still to
    // arrive.
    void Start() override;

private:
    // Second stage, called from the camera stop callback set up in Start. It takes the group as a
    // shared pointer to keep it alive until the next update, and as const because the camera needs
    // nothing but its position.
    void FollowOnNextFrame(std::shared_ptr<const actors::state::IPositionProvider> group);

    // Asked for the group once per Start; the second stage reuses that answer.
    std::shared_ptr<actors::special::spawning::ITutorialCustomerSpawner> tutorialCustomerSpawner_;
    std::shared_ptr<camera::IGameCameraProvider> gameCameraProvider_;
    std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier_;
    // Supplies the update that separates the camera's stop from the start of following.
    std::shared_ptr<platform::rx::IFrameSource> frames_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
};

}  // namespace corvalla::presentation::tutorials::steps
