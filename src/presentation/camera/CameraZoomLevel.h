#pragma once

namespace corvalla::presentation::camera {

// The camera's named zoom levels; each stands for one configured orthographic size.
enum class CameraZoomLevel : int {
    Default = 0,
    Min = 1,    // the closest view
    Max = 2,    // the widest view
    Focus = 3,  // the size a focused room, table or guest is shown at
};

}  // namespace corvalla::presentation::camera
