/*
 * Teaches the player to open an area's management panel by leading the eye to that area in the
 * world. The step index and the area are runtime arguments of Factory, while the container
 * supplies the rest. Start sets up the camera and arrow and then waits for the panel service to
 * announce the panel; the base class turns that into one completion report.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"
#include "world/AreaType.h"
#include "world/rooms/IWorldAreaAnchors.h"

namespace corvalla::presentation::tutorials::steps {

// Moves the camera onto the area's anchor (offset, focus zoom) and points the world arrow there;
// done when the area management panel opens, for whichever area. The arrow stays.
class OpenAreaManagerTutorialStep final : public TutorialStepBase {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<int>, platform::di::Arg<world::AreaType>,
                                            world::rooms::IWorldAreaAnchors, camera::IGameCameraModifier,
                                            arrow::ITutorialArrowModifier, panels::IOpenPanelService>;
    using Factory = platform::di::Factory<OpenAreaManagerTutorialStep, int, world::AreaType>;

    // The parameters stand in the same order as the entries of Dependencies, the two Arg values
    // first, so change the two together.
    OpenAreaManagerTutorialStep(int stepIndex, world::AreaType areaType,
                                std::shared_ptr<world::rooms::IWorldAreaAnchors> worldView,
                                std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier,
                                std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
                                std::shared_ptr<panels::IOpenPanelService> openPanelService);

    // Leaves the arrow up after completion, so whatever runs next has to move or hide it.
    void Start() override;

private:
    // Decides where the camera and the arrow go, not which panel counts: opening the panel for a
    // different area also completes the step.
    world::AreaType areaType_;
    std::shared_ptr<world::rooms::IWorldAreaAnchors> worldView_;
    std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier_;
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
    std::shared_ptr<panels::IOpenPanelService> openPanelService_;
};

}  // namespace corvalla::presentation::tutorials::steps
