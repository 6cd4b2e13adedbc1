/*
 * Converts points between world, screen and render target coordinates for an orthographic camera.
 * Screen coordinates start at the viewport's lower left corner with y up; target coordinates
 * include the viewport's offset and have y down. World to target therefore goes through the
 * screen: WorldToScreen, then ScreenToTarget. The setters keep the viewport non-empty and the size
 * positive and finite, which the divisions rely on.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::platform::render {

Camera::Camera(PixelRect viewport, float orthographicSize, core::Vector2 position)
    : viewport_(), orthographicSize_(1.0f), position_(position) {
    // Going through the setters makes the constructor reject the same values they do.
    SetViewport(viewport);
    SetOrthographicSize(orthographicSize);
}

void Camera::SetOrthographicSize(float orthographicSize) {
    // Written as a negated comparison so that NaN, for which every ordered comparison is false, is
    // rejected too.
    if (!(orthographicSize > 0.0f) || !std::isfinite(orthographicSize)) {
        throw core::ArgumentOutOfRangeError("orthographicSize", "The orthographic size must be above 0");
    }
    orthographicSize_ = orthographicSize;
}

void Camera::SetViewport(PixelRect viewport) {
    if (viewport.IsEmpty()) {
        throw core::ArgumentOutOfRangeError("viewport", "The camera viewport must be at least one pixel");
    }
    viewport_ = viewport;
}

RectF Camera::VisibleWorldRect() const {
    // The orthographic size is half the visible height: size 5 and aspect 2 at the origin give a
    // rectangle from (-10, -5), 20 wide and 10 high.
    float halfHeight = orthographicSize_;
    float halfWidth = orthographicSize_ * Aspect();
    return {position_.x - halfWidth, position_.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
}

core::Vector2 Camera::WorldToScreen(core::Vector2 world) const {
    float pixelsPerUnit = 1.0f / UnitsPerPixel();
    // The camera's position lands on the viewport's centre, (400, 300) for 800 by 600.
    return {(world.x - position_.x) * pixelsPerUnit + 0.5f * static_cast<float>(viewport_.width),
            (world.y - position_.y) * pixelsPerUnit + 0.5f * static_cast<float>(viewport_.height)};
}

core::Vector2 Camera::ScreenToWorld(core::Vector2 screen) const {
    float unitsPerPixel = UnitsPerPixel();
    return {position_.x + (screen.x - 0.5f * static_cast<float>(viewport_.width)) * unitsPerPixel,
            position_.y + (screen.y - 0.5f * static_cast<float>(viewport_.height)) * unitsPerPixel};
}

core::Vector2 Camera::ScreenToTarget(core::Vector2 screen) const {
    // Flips y: with viewport y 10 and height 600, screen y 0 becomes 610 and screen y 600 becomes
    // 10.
    return {static_cast<float>(viewport_.x) + screen.x,
            static_cast<float>(viewport_.y) + static_cast<float>(viewport_.height) - screen.y};
}

core::Vector2 Camera::TargetToScreen(core::Vector2 target) const {
    // The exact inverse of ScreenToTarget: 610 gives 600 - (610 - 10) = 0.
    return {target.x - static_cast<float>(viewport_.x),
            static_cast<float>(viewport_.height) - (target.y - static_cast<float>(viewport_.y))};
}

core::Vector3 Camera::WorldToScreenPoint(core::Vector3 world) const {
    core::Vector2 screen = WorldToScreen(world.XY());
    // The world z passes through unchanged and is not a distance from the camera.
    return {screen.x, screen.y, world.z};
}

core::Vector3 Camera::ScreenToWorldPoint(core::Vector3 screen) const {
    core::Vector2 world = ScreenToWorld(screen.XY());
    // The input's z is ignored and the result lies at z 0, so a round trip loses depth.
    return {world.x, world.y, 0.0f};
}

}  // namespace corvalla::platform::render
