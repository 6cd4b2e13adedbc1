#pragma once

#include <memory>
#include <optional>

#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "foundation/logging/ILogger.h"
#include "platform/core/Vector.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"
#include "world/rooms/IWorldAreaAnchors.h"

namespace corvalla::presentation::tutorials::steps {

// Points at the table a guest group sits at: the camera moves onto the centre of the box around
// its seats (offset, focus zoom) and the world arrow shows there; done when the area management
// panel opens. The arrow stays. With no table taken it aims at the dining area's anchor and logs
// an Error.
class FocusTableStartGameTutorialStep final : public TutorialStepBase {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<int>, actors::waypoints::IWaypointSelectionProvider,
                           camera::IGameCameraModifier, arrow::ITutorialArrowModifier,
                           panels::IOpenPanelService, world::rooms::IWorldAreaAnchors,
                           foundation::logging::ILogger>;
    using Factory = platform::di::Factory<FocusTableStartGameTutorialStep, int>;

    FocusTableStartGameTutorialStep(
        int stepIndex,
        std::shared_ptr<actors::waypoints::IWaypointSelectionProvider> waypointSelectionProvider,
        std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier,
        std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
        std::shared_ptr<panels::IOpenPanelService> openPanelService,
        std::shared_ptr<world::rooms::IWorldAreaAnchors> worldView,
        std::shared_ptr<foundation::logging::ILogger> logger);

    void Start() override;

private:
    // The centre of the seats of the first taken table that has seats.
    std::optional<platform::core::Vector3> FindOccupiedTableCenter() const;

    std::shared_ptr<actors::waypoints::IWaypointSelectionProvider> waypointSelectionProvider_;
    std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier_;
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
    std::shared_ptr<panels::IOpenPanelService> openPanelService_;
    std::shared_ptr<world::rooms::IWorldAreaAnchors> worldView_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
};

}  // namespace corvalla::presentation::tutorials::steps
