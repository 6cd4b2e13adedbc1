/*
 * Checks the camera's tuning once, at construction, so the getters can return the stored values
 * without checks of their own. The constructor copies the values, then tests them in a fixed order
 * with the helpers below. The first value that fails throws, and no config object comes into
 * being.
 */
#include "presentation/camera/GameCameraConfig.h"

#include <cmath>
#include <string>

#include "platform/core/Errors.h"

namespace corvalla::presentation::camera {

namespace {

// NaN compares false with every number, so a plain "below min or above max" test would let it
// pass. The range helpers therefore call this first.
void RequireFinite(float value, const char* name) {
    if (!std::isfinite(value)) {
        throw platform::core::ArgumentOutOfRangeError(name, "must be a finite number");
    }
}

void RequireNotNegative(float value, const char* name) {
    RequireFinite(value, name);
    if (value < 0.0f) {
        throw platform::core::ArgumentOutOfRangeError(name, "must be 0 or more");
    }
}

// Both ends are allowed: with 0 to 1, the value 1 passes and 1.1 throws.
void RequireWithin(float value, float min, float max, const char* name) {
    RequireFinite(value, name);
    if (value < min || value > max) {
        throw platform::core::ArgumentOutOfRangeError(
            name, "must lie from " + std::to_string(min) + " to " + std::to_string(max));
    }
}

}  // namespace

GameCameraConfig::GameCameraConfig(Values values) : values_(values) {
    RequireFinite(values_.defaultPosition.x, "DefaultPosition");
    RequireFinite(values_.defaultPosition.y, "DefaultPosition");
    RequireFinite(values_.defaultPosition.z, "DefaultPosition");
    RequireWithin(values_.focusRelativeOffset, 0.0f, 1.0f, "FocusRelativeOffset");
    RequireNotNegative(values_.moveDurationInSeconds, "MoveDurationInSeconds");
    RequireNotNegative(values_.moveEndDelayInSeconds, "MoveEndDelayInSeconds");
    RequireNotNegative(values_.mouseZoomSpeed, "MouseZoomSpeed");
    RequireFinite(values_.minZoom, "MinZoom");
    if (!(values_.minZoom > 0.0f)) {
        throw platform::core::ArgumentOutOfRangeError("MinZoom", "must be above 0");
    }
    RequireFinite(values_.maxZoom, "MaxZoom");
    if (values_.maxZoom < values_.minZoom) {
        throw platform::core::ArgumentOutOfRangeError("MaxZoom", "must not be below MinZoom");
    }
    // The two limits must be checked before this point, because they serve as the range here. If
    // they are equal, the default and focus zoom must both equal them too.
    RequireWithin(values_.defaultZoom, values_.minZoom, values_.maxZoom, "DefaultZoom");
    RequireWithin(values_.focusZoom, values_.minZoom, values_.maxZoom, "FocusZoom");
}

}  // namespace corvalla::presentation::camera
