/*
 * Checks the fade timings on construction, so a config object starts out with usable values.
 */
#include "world/night/NightVisualsConfig.h"

#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::world::night {

NightVisualsConfig::NightVisualsConfig(float fadeDuration, float fadeDelay)
    : FadeDuration(fadeDuration), FadeDelay(fadeDelay) {
    // The finite check is needed as well, because NaN < 0 is false. If both values are bad, the
    // error names FadeDuration.
    if (!std::isfinite(FadeDuration) || FadeDuration < 0.0f) {
        throw platform::core::ArgumentOutOfRangeError("FadeDuration", "must be 0 or more seconds");
    }
    if (!std::isfinite(FadeDelay) || FadeDelay < 0.0f) {
        throw platform::core::ArgumentOutOfRangeError("FadeDelay", "must be 0 or more seconds");
    }
}

}  // namespace corvalla::world::night
