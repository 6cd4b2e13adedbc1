/*
 * Tests how screen insets are derived from a safe area, and the aspect factor used for canvas
 * heights. The helper takes screen and safe area from a provider, unless a test rectangle has been
 * set and switched on, in which case the insets follow that rectangle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/layout/AspectRatioHelper.h"
#include "foundation/layout/SafeAreaHelper.h"

namespace corvalla::foundation::layout {
namespace {

using platform::engine::ScreenSize;

class FixedScreen final : public IScreenProvider {
public:
    ScreenSize Screen() const override { return screen; }
    LayoutRect DeviceSafeArea() const override { return safeArea; }

    // Public so that a test can change them; by default the safe area fills the whole screen and
    // there are no insets.
    ScreenSize screen{1080, 2340};
    LayoutRect safeArea{0, 0, 1080, 2340};
};

TEST(SafeAreaHelperTest, InsetsAreTheSafeAreasDistancesFromEachScreenEdge) {
    auto screen = std::make_shared<FixedScreen>();
    // A notch of 80 px at the top, a home bar of 34 px, rounded corners of 10 and 12 px.
    screen->safeArea = {10, 34, 1080 - 10 - 12, 2340 - 34 - 80};
    SafeAreaHelper helper(screen);

    EXPECT_EQ(helper.ScreenRect(), (LayoutRect{0, 0, 1080, 2340}));
    EXPECT_EQ(helper.SafeArea(), screen->safeArea);
    EXPECT_FLOAT_EQ(helper.TopSafeAreaHeight(), 80);
    EXPECT_FLOAT_EQ(helper.BottomSafeAreaHeight(), 34);
    EXPECT_FLOAT_EQ(helper.LeftSafeAreaWidth(), 10);
    EXPECT_FLOAT_EQ(helper.RightSafeAreaWidth(), 12);
}

TEST(SafeAreaHelperTest, TestSwitchReplacesTheDeviceSafeAreaWhileOn) {
    auto screen = std::make_shared<FixedScreen>();
    SafeAreaHelper helper(screen);
    // Setting the rectangle does not switch it on, so the device's area still counts until the
    // next step.
    helper.SetTestSafeArea({0, 100, 1080, 2140});

    EXPECT_FLOAT_EQ(helper.BottomSafeAreaHeight(), 0) << "the switch starts off";
    helper.SetTestSafeAreaEnabled(true);
    EXPECT_FLOAT_EQ(helper.BottomSafeAreaHeight(), 100);
    // 2340 - (100 + 2140) = 100, so both insets come from the test rectangle.
    EXPECT_FLOAT_EQ(helper.TopSafeAreaHeight(), 100);
    helper.SetTestSafeAreaEnabled(false);
    EXPECT_EQ(helper.SafeArea(), screen->safeArea);
}

TEST(AspectRatioHelperTest, HeightIncreaseFactorIsNotClamped) {
    EXPECT_FLOAT_EQ(AspectRatioHelper::MinimumAspectRatio(), 0.5625f);
    EXPECT_FLOAT_EQ(AspectRatioHelper::HeightIncreaseFactor({1080, 2340}), 1.21875f);
    EXPECT_FLOAT_EQ(AspectRatioHelper::HeightIncreaseFactor({1080, 1920}), 1.0f);
    // 0.5625 / (1536 / 2048) = 0.75. Values below 1 are passed on as they are, so a caller that
    // must not shrink the height has to set the bound itself.
    EXPECT_FLOAT_EQ(AspectRatioHelper::HeightIncreaseFactor({1536, 2048}), 0.75f);
}

}  // namespace
}  // namespace corvalla::foundation::layout
