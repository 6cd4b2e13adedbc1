/*
 * Computes the pixels per canvas unit and checks the settings behind it.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::platform::ui {

namespace {

bool IsPositive(float value) {
    return std::isfinite(value) && value > 0.0f;
}

}  // namespace

float CanvasScaler::ComputeScaleFactor(core::Vector2 screenSize) const {
    if (mode == CanvasScaleMode::ConstantPixelSize) {
        return IsPositive(scaleFactor) ? scaleFactor : 1.0f;
    }
    // Guards the divisions and logarithms below against zero, negative and non-finite sizes.
    if (!IsPositive(screenSize.x) || !IsPositive(screenSize.y) || !IsPositive(referenceResolution.x) ||
        !IsPositive(referenceResolution.y)) {
        return 1.0f;
    }
    float logWidth = std::log2(screenSize.x / referenceResolution.x);
    float logHeight = std::log2(screenSize.y / referenceResolution.y);
    float match = std::fmin(1.0f, std::fmax(0.0f, matchWidthOrHeight));
    // With reference 1080 x 1920 and screen 2160 x 1920 the logs are 1 and 0: match 0 gives 2,
    // match 1 gives 1, and match 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Validate() const {
    if (!IsPositive(referenceResolution.x) || !IsPositive(referenceResolution.y)) {
        throw core::ArgumentOutOfRangeError("referenceResolution",
                                            "The reference resolution must be positive");
    }
    if (!IsPositive(scaleFactor)) {
        throw core::ArgumentOutOfRangeError("scaleFactor", "The scale factor must be positive");
    }
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(matchWidthOrHeight >= 0.0f && matchWidthOrHeight <= 1.0f)) {
        throw core::ArgumentOutOfRangeError("matchWidthOrHeight", "The match must lie in 0..1");
    }
}

}  // namespace corvalla::platform::ui
