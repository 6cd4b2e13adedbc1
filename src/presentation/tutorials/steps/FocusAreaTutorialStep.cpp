/*
 * Sends the camera to the anchor of one area and ends the step on a camera stop signal. The target
 * is looked up in Start and not at construction, so it is the anchor as it stands when the step
 * begins.
 */
#include "presentation/tutorials/steps/FocusAreaTutorialStep.h"

#include <utility>

#include "presentation/tutorials/steps/AreaArgument.h"
#include "presentation/tutorials/steps/CameraStops.h"

namespace corvalla::presentation::tutorials::steps {

// The area goes through RequireArea while the step is built, and Start uses the stored result
// without looking at it again.
FocusAreaTutorialStep::FocusAreaTutorialStep(int stepIndex, world::AreaType areaType,
                                             std::shared_ptr<world::rooms::IWorldAreaAnchors> worldView,
                                             std::shared_ptr<camera::IGameCameraProvider> gameCameraProvider,
                                             std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier)
    : TutorialStepBase(stepIndex),
      areaType_(RequireArea(areaType)),
      worldView_(std::move(worldView)),
      gameCameraProvider_(std::move(gameCameraProvider)),
      gameCameraModifier_(std::move(gameCameraModifier)) {}

void FocusAreaTutorialStep::Start() {
    gameCameraModifier_->FocusOn(worldView_->GetAreaAnchorPosition(areaType_), true,
                                 camera::CameraZoomLevel::Focus);
    // The callback captures a bare this pointer, so the subscription handed to Wait must not
    // outlive the step.
    Wait(CameraStops(*gameCameraProvider_).Subscribe([this] { Complete(); }));
}

}  // namespace corvalla::presentation::tutorials::steps
