/*
 * Builds the flash settings and rejects unusable numbers at construction. The fields are filled
 * first and then checked, the amount before the duration, so when both are bad the error names the
 * amount.
 */
#include "economy/components/ComponentHighlightVisualConfig.h"

#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::economy::components {

ComponentHighlightVisualConfig::ComponentHighlightVisualConfig(float targetFlashAmount,
                                                               float highlightEffectDuration,
                                                               platform::core::Color unlockedFlashColor,
                                                               platform::core::Color lockedFlashColor)
    : TargetFlashAmount(targetFlashAmount),
      HighlightEffectDuration(highlightEffectDuration),
      UnlockedFlashColor(unlockedFlashColor),
      LockedFlashColor(lockedFlashColor) {
    // Both ends, 0 and 1, are allowed. NaN compares false with either bound, so only the isfinite
    // test stops it.
    if (!std::isfinite(TargetFlashAmount) || TargetFlashAmount < 0.0f || TargetFlashAmount > 1.0f) {
        throw platform::core::ArgumentOutOfRangeError("TargetFlashAmount", "must be 0 to 1");
    }
    // Here isfinite is what stops positive infinity, which would pass the comparison.
    if (!std::isfinite(HighlightEffectDuration) || !(HighlightEffectDuration > 0.0f)) {
        throw platform::core::ArgumentOutOfRangeError("HighlightEffectDuration", "must be above 0 seconds");
    }
}

}  // namespace corvalla::economy::components
