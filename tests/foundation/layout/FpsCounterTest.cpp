/*
 * Tests a frame counter that averages over time windows, along with its drawing switch and label
 * layout. Time is passed in with each update, so the windows can be worked out exactly.
 */
#include <gtest/gtest.h>

#include "foundation/layout/FpsCounter.h"

namespace corvalla::foundation::layout {
namespace {

TEST(FpsCounterTest, AveragesOverWindowsOfAtLeastAFifthOfASecond) {
    FpsCounter counter(10.0);
    for (int frame = 1; frame <= 11; ++frame) {
        // The 10th frame comes at 0.190 s, which is too early; the 11th at 0.209 s closes the
        // window.
        counter.Update(10.0 + frame * 0.019);  // 11 frames, the 11th at 0.209 s
    }
    EXPECT_FLOAT_EQ(counter.Fps(), static_cast<float>(11 / 0.209));
    // 11 / 0.209 is about 52.6, and the text cuts the fraction off instead of rounding to 53.
    EXPECT_EQ(counter.Text(), "52");

    // The next window starts at the frame that closed the last one.
    counter.Update(10.209 + 0.1);
    EXPECT_FLOAT_EQ(counter.Fps(), static_cast<float>(11 / 0.209)) << "window not full yet";
    counter.Update(10.209 + 0.25);
    // Two frames in the 0.25 s since 10.209 make 8; the closing frame itself belongs to the
    // earlier window.
    EXPECT_FLOAT_EQ(counter.Fps(), 8.0f);
    EXPECT_EQ(counter.Text(), "8");
}

TEST(FpsCounterTest, DrawsOnlyInDebugBuildsWhileSwitchedOn) {
    FpsCounter counter(0.0);
    // Drawing is switched on from the start, so the debug flag alone decides here.
    EXPECT_TRUE(counter.ShouldDraw(true));
    EXPECT_FALSE(counter.ShouldDraw(false));
    counter.SetRenderFps(false);
    EXPECT_FALSE(counter.ShouldDraw(true));
}

TEST(FpsCounterTest, LabelSitsBelowTheTopInset) {
    FpsLabelLayout layout = FpsCounter::LabelLayout({1080, 2340}, 80.0f);
    EXPECT_EQ(layout.fontSize, 46);  // 2 * 2340 / 100 in whole numbers
    // The top inset is added to the margin, 80 + 23 = 103, and the height equals the font size.
    EXPECT_EQ(layout.rect, (LayoutRect{23, 80 + 23, 1080, 46}));
    EXPECT_EQ(layout.color, (platform::core::Color{0, 1, 0, 0.7f}));
}

}  // namespace
}  // namespace corvalla::foundation::layout
