#pragma once

#include <array>
#include <memory>
#include <optional>

#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/engine/Input.h"
#include "presentation/camera/AbstractGameCameraModel.h"

namespace corvalla::presentation::camera {

// The camera under the player's fingers: one finger drags the world along (the point under the
// finger stays under it), two fingers pinch to zoom and pan together about their midpoint. Only
// the first two touches count.
//
// - A gesture starts without moving the camera, and so does the drag that goes on after one
//   finger of a pinch lifts, so the view never jumps between fingers.
// - A gesture whose touch went down on the UI belongs to the UI: the camera leaves it alone until
//   every finger has lifted.
// - Fingers that coincide, at the start of a pinch or now, change no zoom that frame.
// - An open panel or switched-off input ends the gesture; the next touch frame starts afresh.
class GameCameraTouchModel : public AbstractGameCameraModel {
public:
    // Finger distances below this many pixels give no zoom factor.
    static constexpr float kMinPinchDistance = 1.0f;

    using Interfaces =
        platform::di::Interfaces<IGameCameraProvider, IGameCameraModifier, IGameCameraMovementModifier>;
    using Dependencies = platform::di::Deps<IGameCameraView, IGameCameraConfig, IGameCameraBoundsProvider,
                                            panels::IPanelManagementService, platform::engine::Input>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    GameCameraTouchModel(std::shared_ptr<IGameCameraView> camera, std::shared_ptr<IGameCameraConfig> config,
                         std::shared_ptr<IGameCameraBoundsProvider> boundsProvider,
                         std::shared_ptr<panels::IPanelManagementService> panelManagementService,
                         std::shared_ptr<platform::engine::Input> input);

protected:
    void UpdateInternal() override;
    const platform::engine::Input& PlayerInput() const { return *input_; }

private:
    void ForgetTouches();
    void Drag(platform::core::Vector2 current);
    void Pinch(platform::core::Vector2 p0, platform::core::Vector2 p1);
    void StartPinch(platform::core::Vector2 p0, platform::core::Vector2 p1);

    std::shared_ptr<platform::engine::Input> input_;
    // Touches 0 and 1 as handled in the previous frame; entry 1 only together with entry 0.
    std::array<std::optional<platform::core::Vector2>, 2> previousTouchPositions_;
    platform::core::Vector2 previousTouchVector_;
    float previousTouchDistance_ = 0.0f;
    bool gestureOwnedByUi_ = false;
};

}  // namespace corvalla::presentation::camera
