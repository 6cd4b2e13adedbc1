#pragma once

#include "platform/core/Vector.h"
#include "platform/render/PixelRect.h"
#include "platform/render/RectF.h"

namespace corvalla::platform::render {

// An orthographic camera looking straight at the world plane (x right, y up, no rotation).
//
// Three spaces meet here:
// - world: units of the game; the camera's position is the world point at the view's centre;
// - screen: pixels from the bottom-left corner of the camera's viewport, y up (the space the
//   game's camera formulas and pointer positions use);
// - target: render-target pixels from the top-left corner, y down (SDL's space, where the
//   viewport rectangle lives and where SDL mouse events arrive).
//
// The orthographic size is half the visible height in world units; the view is 2 x size high
// and 2 x size x aspect wide, so one pixel covers 2 x size / pixel height units both ways.
class Camera {
public:
    // Throws ArgumentOutOfRangeError for an empty viewport or a size that is not above 0.
    explicit Camera(PixelRect viewport, float orthographicSize = 5.0f, core::Vector2 position = {});

    core::Vector2 Position() const { return position_; }
    void SetPosition(core::Vector2 position) { position_ = position; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float orthographicSize);
    PixelRect Viewport() const { return viewport_; }
    void SetViewport(PixelRect viewport);

    int PixelWidth() const { return viewport_.width; }
    int PixelHeight() const { return viewport_.height; }
    float Aspect() const {
        return static_cast<float>(viewport_.width) / static_cast<float>(viewport_.height);
    }
    float UnitsPerPixel() const { return 2.0f * orthographicSize_ / static_cast<float>(viewport_.height); }
    // The visible world rectangle (x, y = its bottom-left corner).
    RectF VisibleWorldRect() const;

    core::Vector2 WorldToScreen(core::Vector2 world) const;
    core::Vector2 ScreenToWorld(core::Vector2 screen) const;
    core::Vector2 ScreenToTarget(core::Vector2 screen) const;
    core::Vector2 TargetToScreen(core::Vector2 target) const;
    core::Vector2 WorldToTarget(core::Vector2 world) const { return ScreenToTarget(WorldToScreen(world)); }
    core::Vector2 TargetToWorld(core::Vector2 target) const { return ScreenToWorld(TargetToScreen(target)); }
    // 3D points as the engine's transforms have them: z is carried through to the screen
    // point and becomes 0 (the world plane) on the way back.
    core::Vector3 WorldToScreenPoint(core::Vector3 world) const;
    core::Vector3 ScreenToWorldPoint(core::Vector3 screen) const;

private:
    PixelRect viewport_;
    float orthographicSize_;
    core::Vector2 position_;
};

}  // namespace corvalla::platform::render
