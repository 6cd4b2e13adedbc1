#pragma once

#include "foundation/reactive/ReactiveStreamExtensions.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "presentation/camera/IGameCameraProvider.h"

namespace corvalla::presentation::tutorials::steps {

// The moments the camera stops: its moving flag switches from true to false. Subscribed right
// after a focus request, the flag's first value is that move's true.
inline platform::rx::Observable<platform::rx::Unit> CameraStops(const camera::IGameCameraProvider& camera) {
    return foundation::reactive::ReactiveStreamExtensions::IfSwitchedToFalse(camera.IsMoving()).AsUnit();
}

}  // namespace corvalla::presentation::tutorials::steps
