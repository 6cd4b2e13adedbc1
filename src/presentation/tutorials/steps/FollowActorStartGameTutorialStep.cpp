/*
 * Brings the camera to the tutorial's guest group and then makes it follow them. Control runs from
 * Start through a camera stop to FollowOnNextFrame, and from there through one frame update to
 * Complete. The group is passed along in the callbacks and not kept in a field.
 */
#include "presentation/tutorials/steps/FollowActorStartGameTutorialStep.h"

#include <utility>

#include "foundation/logging/LoggerExtensions.h"
#include "platform/rx/Unit.h"
#include "presentation/tutorials/steps/CameraStops.h"

namespace corvalla::presentation::tutorials::steps {

FollowActorStartGameTutorialStep::FollowActorStartGameTutorialStep(
    int stepIndex,
    std::shared_ptr<actors::special::spawning::ITutorialCustomerSpawner> tutorialCustomerSpawner,
    std::shared_ptr<camera::IGameCameraProvider> gameCameraProvider,
    std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier,
    std::shared_ptr<platform::rx::IFrameSource> frames, std::shared_ptr<foundation::logging::ILogger> logger)
    : TutorialStepBase(stepIndex),
      tutorialCustomerSpawner_(std::move(tutorialCustomerSpawner)),
      gameCameraProvider_(std::move(gameCameraProvider)),
      gameCameraModifier_(std::move(gameCameraModifier)),
      frames_(std::move(frames)),
      logger_(std::move(logger)) {}

void FollowActorStartGameTutorialStep::Start() {
    auto group = tutorialCustomerSpawner_->GetActorPosition();
    if (!group) {
        // The set-up step makes the group; without it there is nothing to follow.
        foundation::logging::LoggerExtensions::Error(
            *logger_, "Tutorial step {0}: no tutorial guest group to follow", StepIndex());
        // Completing here lets the tutorial go on instead of waiting for a camera stop that was
        // not requested.
        Complete();
        return;
    }
    // Value() takes the position once, so the camera heads for where the group stood at this
    // moment, even if it walks on.
    gameCameraModifier_->FocusOn(group->CurrentPosition().Value(), false, camera::CameraZoomLevel::Focus);
    // Capturing the shared pointer keeps the position provider alive while the camera travels.
    Wait(CameraStops(*gameCameraProvider_).Subscribe([this, group] { FollowOnNextFrame(group); }));
}

void FollowActorStartGameTutorialStep::FollowOnNextFrame(
    std::shared_ptr<const actors::state::IPositionProvider> group) {
    Wait(frames_->OnUpdate().Subscribe([this, group = std::move(group)] {
        EndWait();
        // Unlike the single position used in Start, this hands over the provider itself, so the
        // camera can track later movement.
        gameCameraModifier_->SetPositionProvider(group);
        Complete();
    }));
}

}  // namespace corvalla::presentation::tutorials::steps
