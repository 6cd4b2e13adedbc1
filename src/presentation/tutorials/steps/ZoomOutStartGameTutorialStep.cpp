/*
 * Moves the camera to the dining area's anchor at the Max zoom level and completes the step on a
 * camera stop reported after that.
 */
#include "presentation/tutorials/steps/ZoomOutStartGameTutorialStep.h"

#include <utility>

#include "presentation/tutorials/steps/CameraStops.h"

namespace corvalla::presentation::tutorials::steps {

ZoomOutStartGameTutorialStep::ZoomOutStartGameTutorialStep(
    int stepIndex, std::shared_ptr<world::rooms::IWorldAreaAnchors> worldView,
    std::shared_ptr<camera::IGameCameraProvider> gameCameraProvider,
    std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier)
    : TutorialStepBase(stepIndex),
      worldView_(std::move(worldView)),
      gameCameraProvider_(std::move(gameCameraProvider)),
      gameCameraModifier_(std::move(gameCameraModifier)) {}

void ZoomOutStartGameTutorialStep::Start() {
    gameCameraModifier_->FocusOn(worldView_->GetAreaAnchorPosition(world::AreaType::Dining), false,
                                 camera::CameraZoomLevel::Max);
    // The callback holds a bare this, so the subscription handed to Wait must not fire once the
    // step is gone.
    Wait(CameraStops(*gameCameraProvider_).Subscribe([this] { Complete(); }));
}

}  // namespace corvalla::presentation::tutorials::steps
