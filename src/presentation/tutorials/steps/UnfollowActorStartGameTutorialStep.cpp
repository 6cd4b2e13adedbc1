/*
 * Releases the camera from the actor it follows and completes within the same call, without a
 * wait.
 */
#include "presentation/tutorials/steps/UnfollowActorStartGameTutorialStep.h"

#include <utility>

namespace corvalla::presentation::tutorials::steps {

UnfollowActorStartGameTutorialStep::UnfollowActorStartGameTutorialStep(
    int stepIndex, std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier)
    : TutorialStepBase(stepIndex), gameCameraModifier_(std::move(gameCameraModifier)) {}

void UnfollowActorStartGameTutorialStep::Start() {
    // A null provider leaves the camera with no position to follow.
    gameCameraModifier_->SetPositionProvider(nullptr);
    // Completes inside Start, so listeners must subscribe to OnCompleted beforehand.
    Complete();
}

}  // namespace corvalla::presentation::tutorials::steps
