#pragma once

#include <memory>

#include "foundation/layout/IScreenProvider.h"
#include "foundation/layout/LayoutRect.h"
#include "platform/di/Dependencies.h"

namespace corvalla::foundation::layout {

// The screen's safe area and the insets it leaves at each edge, in pixels (origin bottom left).
// The test switch simulates a device's safe area (a notch, a home bar) on any screen; bound once
// in the project context, it holds for the whole process.
class SafeAreaHelper {
public:
    using Dependencies = platform::di::Deps<IScreenProvider>;
    explicit SafeAreaHelper(std::shared_ptr<IScreenProvider> screen);

    bool TestSafeAreaEnabled() const { return testSafeAreaEnabled_; }
    void SetTestSafeAreaEnabled(bool enabled) { testSafeAreaEnabled_ = enabled; }
    const LayoutRect& TestSafeArea() const { return testSafeArea_; }
    void SetTestSafeArea(LayoutRect safeArea) { testSafeArea_ = safeArea; }

    platform::engine::ScreenSize Screen() const { return screen_->Screen(); }
    // The test safe area while the switch is on, else the device's.
    LayoutRect SafeArea() const;
    // (0, 0, screen width, screen height).
    LayoutRect ScreenRect() const { return ScreenRect(Screen()); }

    float TopSafeAreaHeight() const { return TopSafeAreaHeight(ScreenRect(), SafeArea()); }
    float BottomSafeAreaHeight() const { return BottomSafeAreaHeight(ScreenRect(), SafeArea()); }
    float LeftSafeAreaWidth() const { return LeftSafeAreaWidth(ScreenRect(), SafeArea()); }
    float RightSafeAreaWidth() const { return RightSafeAreaWidth(ScreenRect(), SafeArea()); }

    // The same arithmetic for a given screen and safe area.
    static LayoutRect ScreenRect(platform::engine::ScreenSize screen);
    static float TopSafeAreaHeight(const LayoutRect& screenRect, const LayoutRect& safeArea) {
        return screenRect.YMax() - safeArea.YMax();
    }
    static float BottomSafeAreaHeight(const LayoutRect& screenRect, const LayoutRect& safeArea) {
        return safeArea.YMin() - screenRect.YMin();
    }
    static float LeftSafeAreaWidth(const LayoutRect& screenRect, const LayoutRect& safeArea) {
        return safeArea.XMin() - screenRect.XMin();
    }
    static float RightSafeAreaWidth(const LayoutRect& screenRect, const LayoutRect& safeArea) {
        return screenRect.XMax() - safeArea.XMax();
    }

private:
    std::shared_ptr<IScreenProvider> screen_;
    bool testSafeAreaEnabled_ = false;
    LayoutRect testSafeArea_;
};

}  // namespace corvalla::foundation::layout
