#pragma once

#include "platform/core/Vector.h"

namespace corvalla::platform::ui {

enum class CanvasScaleMode : int {
    ConstantPixelSize = 0,    // one canvas unit is scaleFactor screen pixels
    ScaleWithScreenSize = 1,  // the reference resolution is stretched to the screen
};

// How a screen canvas turns screen pixels into canvas units. With ScaleWithScreenSize the scale
// follows the window: matchWidthOrHeight 0 fits the reference width to the screen width, 1 the
// reference height to the screen height, and values between blend the two (in log space, so
// 0.5 weighs a doubling of either side the same).
struct CanvasScaler {
    CanvasScaleMode mode = CanvasScaleMode::ScaleWithScreenSize;
    core::Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 1.0f;
    float scaleFactor = 1.0f;

    bool operator==(const CanvasScaler&) const = default;

    // Screen pixels per canvas unit; 1 for an empty screen.
    float ComputeScaleFactor(core::Vector2 screenSize) const;
    // Throws ArgumentOutOfRangeError for a reference resolution or scale factor that is not a
    // positive finite number, or a match outside 0..1.
    void Validate() const;
};

}  // namespace corvalla::platform::ui
