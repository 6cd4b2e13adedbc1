/*
 * Picks between the simulated safe area and the one the screen provider reports, and turns a
 * screen size into the origin-based rectangle that insets are measured against.
 */
#include "foundation/layout/SafeAreaHelper.h"

#include "platform/core/Errors.h"

namespace corvalla::foundation::layout {

SafeAreaHelper::SafeAreaHelper(std::shared_ptr<IScreenProvider> screen) : screen_(std::move(screen)) {}

LayoutRect SafeAreaHelper::SafeArea() const {
    return testSafeAreaEnabled_ ? testSafeArea_ : screen_->DeviceSafeArea();
}

LayoutRect SafeAreaHelper::ScreenRect(platform::engine::ScreenSize screen) {
    return {0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace corvalla::foundation::layout
