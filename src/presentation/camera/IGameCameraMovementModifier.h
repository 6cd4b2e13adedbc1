#pragma once

#include "platform/core/Vector.h"

namespace corvalla::presentation::camera {

// The camera's position and orthographic size, written only within their limits.
class IGameCameraMovementModifier {
public:
    virtual ~IGameCameraMovementModifier() = default;

    virtual platform::core::Vector3 Position() const = 0;
    // The orthographic size: half the visible height in world units.
    virtual float Zoom() const = 0;
    // Sets the position clamped to the scroll bounds of the current size (z stays the camera's).
    virtual void SetPositionSafe(platform::core::Vector3 position) = 0;
    // Sets the size clamped to the configured minimum and maximum zoom.
    virtual void SetOrthographicSizeSafe(float orthographicSize) = 0;
};

}  // namespace corvalla::presentation::camera
