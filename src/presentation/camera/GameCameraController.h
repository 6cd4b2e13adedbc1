#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/IFrameSource.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tween/TweenRunner.h"
#include "presentation/camera/CameraFocusOptions.h"
#include "presentation/camera/IGameCameraConfig.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/camera/IGameCameraMovementModifier.h"
#include "presentation/camera/IGameCameraProvider.h"
#include "presentation/camera/IGameCameraView.h"

namespace corvalla::presentation::camera {

// Plays the camera's focus and zoom moves as tweens and runs the camera's per-frame step after
// all other per-frame work.
//
// - At the start the camera shows the configured default position at the default zoom, inside
//   its bounds.
// - A focus move tweens position and size together over the move duration (each step kept
//   inside the bounds and zoom range), then waits the end delay. A zoom move tweens the size
//   alone, keeping the view inside the bounds as it changes. A new focus replaces a running one
//   (the old one stops where it is), a new zoom a running zoom; focus and zoom run side by side.
// - The camera counts as moving from a request until the last running move has ended.
class GameCameraController final : public foundation::lifetime::AbstractDisposableFeature,
                                   public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Dependencies = platform::di::Deps<IGameCameraView, IGameCameraProvider, IGameCameraModifier,
                                            IGameCameraMovementModifier, IGameCameraConfig,
                                            platform::tween::TweenRunner, platform::rx::IFrameSource>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    GameCameraController(std::shared_ptr<IGameCameraView> view, std::shared_ptr<IGameCameraProvider> provider,
                         std::shared_ptr<IGameCameraModifier> modifier,
                         std::shared_ptr<IGameCameraMovementModifier> movementModifier,
                         std::shared_ptr<IGameCameraConfig> config,
                         std::shared_ptr<platform::tween::TweenRunner> tweens,
                         std::shared_ptr<platform::rx::IFrameSource> frames);
    ~GameCameraController() override;

    void Initialize() override;

private:
    void PlayFocus(const CameraFocusOptions& options);
    void PlayZoom(float orthographicSize);
    void ReportMoving();

    std::shared_ptr<IGameCameraProvider> provider_;
    std::shared_ptr<IGameCameraModifier> modifier_;
    std::shared_ptr<IGameCameraMovementModifier> movementModifier_;
    std::shared_ptr<IGameCameraConfig> config_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<platform::rx::IFrameSource> frames_;
    std::shared_ptr<platform::rx::SerialDisposable> focusTweenDisposer_ =
        std::make_shared<platform::rx::SerialDisposable>();
    std::shared_ptr<platform::rx::SerialDisposable> zoomTweenDisposer_ =
        std::make_shared<platform::rx::SerialDisposable>();
    bool focusRunning_ = false;
    bool zoomRunning_ = false;
};

}  // namespace corvalla::presentation::camera
