#pragma once

namespace corvalla::presentation::camera {

// How the mouse moves the camera.
class IGameCameraMouseInputConfig {
public:
    virtual ~IGameCameraMouseInputConfig() = default;

    virtual float MouseDragSpeed() const = 0;
    // Orthographic size per wheel notch.
    virtual float MouseZoomSpeed() const = 0;
};

}  // namespace corvalla::presentation::camera
