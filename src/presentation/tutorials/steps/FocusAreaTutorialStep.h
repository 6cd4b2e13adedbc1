/*
 * Declares a camera step that is built from a step index and an area, with its three services
 * injected. Start asks for the move and returns; completion arrives later through the camera
 * provider.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/camera/IGameCameraProvider.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"
#include "world/AreaType.h"
#include "world/rooms/IWorldAreaAnchors.h"

namespace corvalla::presentation::tutorials::steps {

// Moves the camera onto the area's anchor (with the focus offset, at the focus zoom) and is done
// when the camera has stopped there.
class FocusAreaTutorialStep final : public TutorialStepBase {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<int>, platform::di::Arg<world::AreaType>,
                                            world::rooms::IWorldAreaAnchors, camera::IGameCameraProvider,
                                            camera::IGameCameraModifier>;
    using Factory = platform::di::Factory<FocusAreaTutorialStep, int, world::AreaType>;

    // The caller of Factory supplies the first two arguments, in the order of the two Arg entries
    // in Dependencies. Changing either one means changing Dependencies, Factory and this signature
    // together.
    FocusAreaTutorialStep(int stepIndex, world::AreaType areaType,
                          std::shared_ptr<world::rooms::IWorldAreaAnchors> worldView,
                          std::shared_ptr<camera::IGameCameraProvider> gameCameraProvider,
                          std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier);

    void Start() override;

private:
    world::AreaType areaType_;
    // Read once per Start, so an anchor that moves afterwards does not redirect the camera.
    std::shared_ptr<world::rooms::IWorldAreaAnchors> worldView_;
    // Used to watch for the stop, while the move itself goes through gameCameraModifier_.
    std::shared_ptr<camera::IGameCameraProvider> gameCameraProvider_;
    std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier_;
};

}  // namespace corvalla::presentation::tutorials::steps
