/*
 * Sends the player to the management panel: the camera and a square arrow go to the area's anchor,
 * and the step waits for that panel to open. RequireArea checks the area at construction,
 * PanelOpens filters the panel service's announcements, and the base class holds the subscription.
 */
#include "presentation/tutorials/steps/OpenManagerTutorialStep.h"

#include <utility>

#include "presentation/management/IManagementPanelView.h"
#include "presentation/tutorials/steps/AreaArgument.h"
#include "presentation/tutorials/steps/PanelOpens.h"

namespace corvalla::presentation::tutorials::steps {

OpenManagerTutorialStep::OpenManagerTutorialStep(
    int stepIndex, world::AreaType areaType, std::shared_ptr<world::rooms::IWorldAreaAnchors> worldView,
    std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier,
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
    std::shared_ptr<panels::IOpenPanelService> openPanelService)
    : TutorialStepBase(stepIndex),
      areaType_(RequireArea(areaType)),
      worldView_(std::move(worldView)),
      gameCameraModifier_(std::move(gameCameraModifier)),
      tutorialArrowModifier_(std::move(tutorialArrowModifier)),
      openPanelService_(std::move(openPanelService)) {}

void OpenManagerTutorialStep::Start() {
    // Read once, so the camera and the arrow share one point.
    const auto anchor = worldView_->GetAreaAnchorPosition(areaType_);
    gameCameraModifier_->FocusOn(anchor, true, camera::CameraZoomLevel::Focus);
    tutorialArrowModifier_->ShowAt(anchor, arrow::ArrowSpace::Sprite, arrow::ArrowSize::Square);
    // PanelOpens compares exact type indexes, so the panel must be announced under
    // IManagementPanelView itself; a derived view's type would not match. Capturing this is sound
    // because the base destructor disposes the wait.
    Wait(PanelOpens<management::IManagementPanelView>(*openPanelService_).Subscribe([this] { Complete(); }));
}

}  // namespace corvalla::presentation::tutorials::steps
