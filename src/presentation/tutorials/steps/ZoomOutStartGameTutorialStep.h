#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/camera/IGameCameraProvider.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"
#include "world/rooms/IWorldAreaAnchors.h"

namespace corvalla::presentation::tutorials::steps {

// Shows the whole restaurant at the end of the start-game tutorial: the camera moves onto the
// dining area's anchor at the widest zoom; done when it has stopped there. It watches the camera
// only once the move is asked for, so the end of an earlier move (or of following the guests)
// does not count.
class ZoomOutStartGameTutorialStep final : public TutorialStepBase {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<int>, world::rooms::IWorldAreaAnchors,
                                            camera::IGameCameraProvider, camera::IGameCameraModifier>;
    using Factory = platform::di::Factory<ZoomOutStartGameTutorialStep, int>;

    ZoomOutStartGameTutorialStep(int stepIndex, std::shared_ptr<world::rooms::IWorldAreaAnchors> worldView,
                                 std::shared_ptr<camera::IGameCameraProvider> gameCameraProvider,
                                 std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier);

    void Start() override;

private:
    std::shared_ptr<world::rooms::IWorldAreaAnchors> worldView_;
    std::shared_ptr<camera::IGameCameraProvider> gameCameraProvider_;
    std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier_;
};

}  // namespace corvalla::presentation::tutorials::steps
