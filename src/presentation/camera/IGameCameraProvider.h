#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/Observable.h"
#include "presentation/camera/CameraFocusOptions.h"

namespace corvalla::presentation::camera {

// The camera's state for the features that script it. A caller that waits for a move to end
// issues the request first and then waits for IsMoving to change from true to false.
class IGameCameraProvider {
public:
    virtual ~IGameCameraProvider() = default;

    // Whether the player's drag, pinch, mouse and wheel move the camera (the tutorial turns it off).
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsUserInputEnabled() const = 0;
    // True while a focus or zoom move runs (a focus move until its end delay has passed) and while
    // following a position.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsMoving() const = 0;
    // Each focus move requested, for the controller that plays it.
    virtual platform::rx::Observable<CameraFocusOptions> OnFocusOn() const = 0;
    // Each level zoom requested (an orthographic size), for the controller that plays it.
    virtual platform::rx::Observable<float> OnZoomTo() const = 0;
};

}  // namespace corvalla::presentation::camera
