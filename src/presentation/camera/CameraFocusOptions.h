#pragma once

#include "platform/core/Vector.h"

namespace corvalla::presentation::camera {

// One focus move: the camera position to reach and the orthographic size to end at.
struct CameraFocusOptions {
    platform::core::Vector3 target;
    float zoom = 0.0f;

    bool operator==(const CameraFocusOptions&) const = default;
};

}  // namespace corvalla::presentation::camera
