/*
 * Turns the safe area's top and bottom insets into canvas offsets for the content. Each update
 * first lets the height fixer work on the scaler, then measures both insets in pixels and writes
 * only the edges that are enabled and have moved. The last written insets are remembered, starting
 * at zero, so an unchanged inset costs no write.
 */
#include "foundation/layout/SafeAreaUIFixer.h"

#include <cmath>

#include "foundation/layout/SafeAreaHelper.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::layout {

// The scaler is checked while the members are initialised, so a missing scaler is reported before
// missing content.
SafeAreaUIFixer::SafeAreaUIFixer(std::shared_ptr<ICanvasScaler> scaler,
                                 std::shared_ptr<ISafeAreaContent> content, std::string_view objectName,
                                 Settings settings)
    : scaler_(std::move(scaler)),
      content_(std::move(content)),
      settings_(settings),
      heightFixer_(CanvasHeightFixer::RequireScaler(scaler_, objectName).ReferenceResolution()) {
    if (!content_) {
        throw platform::core::ArgumentNullError("content");
    }
}

void SafeAreaUIFixer::Update(platform::engine::ScreenSize screen, const LayoutRect& safeArea) {
    // Runs first because ToCanvasUnits reads the scaler's reference height afterwards.
    heightFixer_.Apply(*scaler_, screen);
    // Insets are shares of the screen height: nothing to place on a screen without one.
    if (screen.width <= 0 || screen.height <= 0) {
        return;
    }
    LayoutRect screenRect = SafeAreaHelper::ScreenRect(screen);

    float top = SafeAreaHelper::TopSafeAreaHeight(screenRect, safeArea);
    if (settings_.adjustTop && std::abs(previousTopSafeAreaHeight_ - top) > KFloatEpsilon) {
        previousTopSafeAreaHeight_ = top;
        content_->SetOffsetMax({0.0f, -ToCanvasUnits(top, screen)});
    }
    float bottom = SafeAreaHelper::BottomSafeAreaHeight(screenRect, safeArea);
    if (settings_.adjustBottom && std::abs(previousBottomSafeAreaHeight_ - bottom) > KFloatEpsilon) {
        previousBottomSafeAreaHeight_ = bottom;
        content_->SetOffsetMin({0.0f, ToCanvasUnits(bottom, screen)});
    }
}

float SafeAreaUIFixer::ToCanvasUnits(float insetPixels, platform::engine::ScreenSize screen) const {
    // With a reference height of 1920 and a screen 2400 pixels high, a 120 pixel inset gives 1920
    // * (120 / 2400) = 96 units.
    return scaler_->ReferenceResolution().y * (insetPixels / static_cast<float>(screen.height));
}

}  // namespace corvalla::foundation::layout
