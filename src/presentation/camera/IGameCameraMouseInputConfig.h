#pragma once

namespace corvalla::presentation::camera {

// How the mouse moves the camera. (A drag needs no tuning: it keeps the grabbed world point under
// the cursor.)
class IGameCameraMouseInputConfig {
public:
    virtual ~IGameCameraMouseInputConfig() = default;

    // Orthographic size per wheel notch.
    virtual float MouseZoomSpeed() const = 0;
};

}  // namespace corvalla::presentation::camera
