#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "presentation/camera/IGameCameraBoundsModifier.h"
#include "presentation/camera/IGameCameraView.h"

namespace corvalla::presentation::camera {

// Hands the view's world box to the bounds once, when the game scene starts.
class GameCameraBoundsController final {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<IGameCameraView, IGameCameraBoundsModifier>;

    GameCameraBoundsController(const std::shared_ptr<IGameCameraView>& view,
                               const std::shared_ptr<IGameCameraBoundsModifier>& boundsModifier) {
        boundsModifier->SetBounds(view->GetBounds());
    }
};

}  // namespace corvalla::presentation::camera
