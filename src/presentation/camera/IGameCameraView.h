#pragma once

#include "platform/core/Vector.h"
#include "presentation/camera/WorldBox.h"

namespace corvalla::presentation::camera {

// The scene's orthographic camera as the camera model moves it, and the world box it may show.
// The camera looks straight at the world plane z = 0 without rotation; its position is the world
// point at the centre of the view. Screen points are pixels from the bottom-left corner of the
// view, y up (the space of the engine's pointer positions).
class IGameCameraView {
public:
    virtual ~IGameCameraView() = default;

    virtual platform::core::Vector3 Position() const = 0;
    virtual void SetPosition(platform::core::Vector3 position) = 0;
    // Half the visible height in world units; always above 0.
    virtual float OrthographicSize() const = 0;
    virtual void SetOrthographicSize(float orthographicSize) = 0;
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    // The point of the world plane z = 0 shown at that screen point.
    virtual platform::core::Vector3 ScreenToWorldPoint(platform::core::Vector2 screen) const = 0;
    // The part of the world the camera may show: the restaurant with its street.
    virtual WorldBox GetBounds() const = 0;

    float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }
};

}  // namespace corvalla::presentation::camera
