/*
 * Guides the player to a table with guests and waits for the area management panel. Start picks
 * one target, gives it to both the camera and the arrow, and then leaves completion to the panel
 * subscription. The target is fixed at that moment, so guests who sit down or leave later do not
 * change it.
 */
#include "presentation/tutorials/steps/FocusTableStartGameTutorialStep.h"

#include <utility>
#include <vector>

#include "actors/waypoints/IInteractionPoint.h"
#include "foundation/layout/VectorUtility.h"
#include "foundation/logging/LoggerExtensions.h"
#include "presentation/area_management/IAreaManagementPanelView.h"
#include "presentation/tutorials/steps/PanelOpens.h"

namespace corvalla::presentation::tutorials::steps {

FocusTableStartGameTutorialStep::FocusTableStartGameTutorialStep(
    int stepIndex, std::shared_ptr<actors::waypoints::IWaypointSelectionProvider> waypointSelectionProvider,
    std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier,
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
    std::shared_ptr<panels::IOpenPanelService> openPanelService,
    std::shared_ptr<world::rooms::IWorldAreaAnchors> worldView,
    std::shared_ptr<foundation::logging::ILogger> logger)
    : TutorialStepBase(stepIndex),
      waypointSelectionProvider_(std::move(waypointSelectionProvider)),
      gameCameraModifier_(std::move(gameCameraModifier)),
      tutorialArrowModifier_(std::move(tutorialArrowModifier)),
      openPanelService_(std::move(openPanelService)),
      worldView_(std::move(worldView)),
      logger_(std::move(logger)) {}

void FocusTableStartGameTutorialStep::Start() {
    auto target = FindOccupiedTableCenter();
    if (!target) {
        // A missing table is logged but does not stop the tutorial, since the step can still end
        // through the panel.
        foundation::logging::LoggerExtensions::Error(
            *logger_, "Tutorial step {0}: no guest group sits at a table; pointing at the dining area",
            StepIndex());
        // From here on target holds a value on both paths, which the dereferences below rely on.
        target = worldView_->GetAreaAnchorPosition(world::AreaType::Dining);
    }
    gameCameraModifier_->FocusOn(*target, true, camera::CameraZoomLevel::Focus);
    tutorialArrowModifier_->ShowAt(*target, arrow::ArrowSpace::Sprite, arrow::ArrowSize::Square);
    Wait(PanelOpens<area_management::IAreaManagementPanelView>(*openPanelService_).Subscribe([this] {
        Complete();
    }));
}

// Scans the table waypoints in the order the provider gives them and returns at the first match,
// so that order decides between several occupied tables.
std::optional<platform::core::Vector3> FocusTableStartGameTutorialStep::FindOccupiedTableCenter() const {
    for (auto* waypoint : waypointSelectionProvider_->GetAll(actors::waypoints::Interaction::Table)) {
        const auto* point = waypoint != nullptr ? waypoint->InteractionPoint() : nullptr;
        // The null test comes first because the other two use the pointer. A table without slots
        // is skipped even when occupied, as it offers no seat positions to centre on.
        if (point == nullptr || !point->IsOccupied() || point->GetSlots().empty()) {
            continue;
        }
        std::vector<platform::core::Vector3> seats;
        for (const auto& slot : point->GetSlots()) {
            seats.push_back(slot.Anchor());
        }
        return foundation::layout::VectorUtility::FindCenterPoint(seats);
    }
    // Reached when the list is empty or each table was skipped; Start then falls back to the
    // dining area.
    return std::nullopt;
}

}  // namespace corvalla::presentation::tutorials::steps
