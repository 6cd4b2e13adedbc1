#pragma once

#include <memory>

#include "actors/state/IPositionProvider.h"
#include "platform/core/Vector.h"
#include "presentation/camera/CameraZoomLevel.h"

namespace corvalla::presentation::camera {

// Scripted camera moves and the switches of the player's camera input.
//
// A focus puts the camera on a world point at a zoom level. With useOffset the point is shown
// horizontally centred at the configured height of the screen instead of at its centre. Every
// focus request stops following first. Remembered focuses (FocusOn, FocusOnInstantly) push
// where the camera was, while focus restore is enabled, so TryRestoreLastFocus can return there.
class IGameCameraModifier {
public:
    virtual ~IGameCameraModifier() = default;

    // Once per frame: runs the player's input step when input is enabled, no panel is open and
    // the camera is not moving.
    virtual void Update() = 0;
    virtual void SetIsUserInputEnabled(bool value) = 0;
    virtual void SetIsMoving(bool value) = 0;
    // Tweened, remembered. Throws ArgumentOutOfRangeError("zoomLevel") for an unknown level.
    virtual void FocusOn(platform::core::Vector3 target, bool useOffset, CameraZoomLevel zoomLevel) = 0;
    // Tweened, not remembered.
    virtual void FocusOnNonRestorable(platform::core::Vector3 target, bool useOffset,
                                      CameraZoomLevel zoomLevel) = 0;
    // Tweened to the level's size.
    virtual void ZoomTo(CameraZoomLevel zoomLevel) = 0;
    // At once, remembered.
    virtual void FocusOnInstantly(platform::core::Vector3 target, bool useOffset,
                                  CameraZoomLevel zoomLevel) = 0;
    // At once.
    virtual void ZoomToInstantly(CameraZoomLevel zoomLevel) = 0;
    // Tweens back to the last remembered focus; does nothing when none is remembered.
    virtual void TryRestoreLastFocus() = 0;
    // Starts following the position (nullptr stops). The camera tracks it only while the
    // player's input is switched off.
    virtual void SetPositionProvider(std::shared_ptr<const actors::state::IPositionProvider> provider) = 0;
    // false also forgets every remembered focus.
    virtual void SetIsFocusRestoreEnabled(bool value) = 0;
};

}  // namespace corvalla::presentation::camera
