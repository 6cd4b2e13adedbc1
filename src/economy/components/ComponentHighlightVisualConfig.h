#pragma once

#include "platform/core/Vector.h"

namespace corvalla::economy::components {

// How a selected component flashes in the world (configuration supplied with the scene): pulses
// up to TargetFlashAmount and back, each half HighlightEffectDuration seconds long, in the owned
// or the not-owned colour.
struct ComponentHighlightVisualConfig {
    float TargetFlashAmount = 0.0f;
    float HighlightEffectDuration = 0.0f;
    platform::core::Color UnlockedFlashColor;
    platform::core::Color LockedFlashColor;

    // ArgumentOutOfRangeError naming the field: an amount of 0 to 1, a duration above 0.
    ComponentHighlightVisualConfig(float targetFlashAmount, float highlightEffectDuration,
                                   platform::core::Color unlockedFlashColor,
                                   platform::core::Color lockedFlashColor);
};

}  // namespace corvalla::economy::components
