#pragma once

#include "platform/core/Vector.h"

namespace corvalla::presentation::camera {

// The camera's tuning. Zooms are orthographic sizes (half the visible height in world units):
// MinZoom the closest view, MaxZoom the widest.
class IGameCameraConfig {
public:
    virtual ~IGameCameraConfig() = default;

    virtual platform::core::Vector3 DefaultPosition() const = 0;
    virtual float MoveDurationInSeconds() const = 0;
    virtual float MoveEndDelayInSeconds() const = 0;
    // The height, as a fraction of the screen from its bottom edge, at which a focus with offset
    // shows its target.
    virtual float FocusRelativeOffset() const = 0;
    virtual float DefaultZoom() const = 0;
    virtual float FocusZoom() const = 0;
    virtual float MinZoom() const = 0;
    virtual float MaxZoom() const = 0;
};

}  // namespace corvalla::presentation::camera
