#pragma once

#include "platform/core/Vector.h"
#include "presentation/camera/IGameCameraConfig.h"
#include "presentation/camera/IGameCameraMouseInputConfig.h"

namespace corvalla::presentation::camera {

// The camera's tuning as it ships (data/config/GameCameraConfig.json).
class GameCameraConfig final : public IGameCameraConfig, public IGameCameraMouseInputConfig {
public:
    struct Values {
        platform::core::Vector3 defaultPosition;
        float focusRelativeOffset = 0.5f;
        float moveDurationInSeconds = 0.0f;
        float moveEndDelayInSeconds = 0.0f;
        float mouseZoomSpeed = 0.0f;
        float defaultZoom = 1.0f;
        float focusZoom = 1.0f;
        float minZoom = 1.0f;
        float maxZoom = 1.0f;
    };

    // Throws ArgumentOutOfRangeError naming the first value the camera cannot work with: a zoom
    // that is not above 0, a minimum above the maximum, a default or focus zoom outside them, a
    // duration, delay or zoom speed below 0, a focus height outside 0 to 1, or any value that is
    // not a finite number.
    explicit GameCameraConfig(Values values);

    platform::core::Vector3 DefaultPosition() const override { return values_.defaultPosition; }
    float MoveDurationInSeconds() const override { return values_.moveDurationInSeconds; }
    float MoveEndDelayInSeconds() const override { return values_.moveEndDelayInSeconds; }
    float FocusRelativeOffset() const override { return values_.focusRelativeOffset; }
    float DefaultZoom() const override { return values_.defaultZoom; }
    float FocusZoom() const override { return values_.focusZoom; }
    float MinZoom() const override { return values_.minZoom; }
    float MaxZoom() const override { return values_.maxZoom; }
    float MouseZoomSpeed() const override { return values_.mouseZoomSpeed; }

private:
    Values values_;
};

}  // namespace corvalla::presentation::camera
