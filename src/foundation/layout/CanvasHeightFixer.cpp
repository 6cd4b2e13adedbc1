#include "foundation/layout/CanvasHeightFixer.h"

#include <cmath>
#include <string>

#include "foundation/layout/AspectRatioHelper.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::layout {

std::optional<float> CanvasHeightFixer::NextFactor(float previousFactor,
                                                   platform::engine::ScreenSize screen) {
    // A minimised window reports no size; its factor would be infinite or undefined.
    if (screen.width <= 0 || screen.height <= 0) {
        return std::nullopt;
    }
    float factor = AspectRatioHelper::HeightIncreaseFactor(screen);
    if (std::abs(factor - previousFactor) < KFloatEpsilon) {
        return std::nullopt;
    }
    // On screens wider than 9:16 the unclamped factor stays below 1 - epsilon, so the unchanged
    // resolution is written again each frame; that is harmless.
    return factor > 1.0f ? factor : 1.0f;
}

bool CanvasHeightFixer::Apply(ICanvasScaler& scaler, platform::engine::ScreenSize screen) {
    std::optional<float> factor = NextFactor(previousHeightIncreaseFactor_, screen);
    if (!factor) {
        return false;
    }
    previousHeightIncreaseFactor_ = *factor;
    scaler.SetReferenceResolution({initialResolution_.x, initialResolution_.y * *factor});
    return true;
}

ICanvasScaler& CanvasHeightFixer::RequireScaler(const std::shared_ptr<ICanvasScaler>& scaler,
                                                std::string_view objectName) {
    if (!scaler) {
        throw platform::core::InvalidOperationError("No canvas scaler found on scene object " +
                                                    std::string(objectName));
    }
    return *scaler;
}

}  // namespace corvalla::foundation::layout
