#pragma once

namespace corvalla::presentation::camera {

// The range the camera's centre may take so that the view stays inside the world box.
struct ScrollBounds {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
};

}  // namespace corvalla::presentation::camera
