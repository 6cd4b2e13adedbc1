#pragma once

#include "platform/engine/DeviceInfo.h"

namespace corvalla::foundation::layout {

// The screen's shape against the narrowest shape the interface is designed for (9:16 portrait).
class AspectRatioHelper {
public:
    static constexpr float KMinimumAspectRatio = 0.5625f;

    static constexpr float MinimumAspectRatio() { return KMinimumAspectRatio; }
    // Width / height, in single precision; meaningful for a screen with a size.
    static float AspectRatio(platform::engine::ScreenSize screen) {
        return static_cast<float>(screen.width) / static_cast<float>(screen.height);
    }
    // How much taller than designed the screen is: above 1 on screens narrower than 9:16, below 1
    // on wider ones. Not clamped.
    static float HeightIncreaseFactor(platform::engine::ScreenSize screen) {
        return KMinimumAspectRatio / AspectRatio(screen);
    }
};

}  // namespace corvalla::foundation::layout
