/*
 * Tests the fixers that adapt a canvas to the screen. A height factor is worked out from the
 * screen's shape and multiplied into the scaler's initial reference height; the safe-area fixer
 * does this first and then turns the insets, given in pixels, into canvas units for the content's
 * offsets. The fakes record what is written, so the tests can tell a skipped write from one that
 * repeats the same value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "foundation/layout/CanvasHeightFixer.h"
#include "foundation/layout/CanvasScaleFixer.h"
#include "foundation/layout/SafeAreaUIFixer.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::layout {
namespace {

using platform::core::Vector2;
using platform::engine::ScreenSize;

// Reads return the last value written, as with a real scaler, so a fixer that scaled the current
// resolution instead of the initial one would be noticed.
class FakeScaler final : public ICanvasScaler {
public:
    explicit FakeScaler(Vector2 resolution) : resolution(resolution) {}
    Vector2 ReferenceResolution() const override { return resolution; }
    void SetReferenceResolution(Vector2 value) override {
        resolution = value;
        ++writes;
    }
    Vector2 resolution;
    int writes = 0;
};

class FakeContent final : public ISafeAreaContent {
public:
    // Keeps the whole sequence of offsets, so an empty list means that the edge was left as
    // authored.
    void SetOffsetMax(Vector2 offset) override { offsetMax.push_back(offset); }
    void SetOffsetMin(Vector2 offset) override { offsetMin.push_back(offset); }
    std::vector<Vector2> offsetMax;
    std::vector<Vector2> offsetMin;
};

TEST(CanvasHeightFixerTest, NextFactorFollowsTheScreenShape) {
    struct Case {
        float previous;
        ScreenSize screen;
        std::optional<float> expected;
    };
    // The factor is 0.5625 / (width / height), with 1.0 as its lower bound: 1080 x 2340 gives
    // 0.5625 x 2340 / 1080 = 1.21875, while 1536 x 2048 gives 0.75 and is raised to 1.0. No value
    // means that nothing needs writing, which also covers a screen with a zero side, where the
    // ratio cannot be formed.
    const Case cases[] = {
        {1.0f, {1080, 2340}, 1.21875f},          // narrower than 9:16: taller reference
        {1.0f, {1080, 1920}, std::nullopt},      // exactly 9:16
        {1.0f, {1536, 2048}, 1.0f},              // wider: the initial resolution, written again
        {1.0f, {2340, 1080}, 1.0f},              // landscape
        {1.21875f, {1080, 2350}, std::nullopt},  // changes r by about 0.005
        {1.21875f, {1080, 1920}, 1.0f},
        {1.0f, {0, 0}, std::nullopt},  // a minimised window
        {1.0f, {0, 1920}, std::nullopt},
        {1.0f, {1080, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<float> factor = CanvasHeightFixer::NextFactor(c.previous, c.screen);
        // Fatal on purpose: the comparison below reads both optionals after testing just one of
        // them.
        ASSERT_EQ(factor.has_value(), c.expected.has_value()) << c.screen.width << "x" << c.screen.height;
        if (factor) {
            EXPECT_FLOAT_EQ(*factor, *c.expected) << c.screen.width << "x" << c.screen.height;
        }
    }
}

TEST(CanvasScaleFixerTest, AppliesAtStartAndFollowsScreenChanges) {
    auto scaler = std::make_shared<FakeScaler>(Vector2{1080, 1920});
    // The constructor already applies the factor, which is the one write counted further down.
    CanvasScaleFixer fixer(scaler, "Canvas", {1080, 2340});
    EXPECT_FLOAT_EQ(scaler->resolution.x, 1080);
    EXPECT_FLOAT_EQ(scaler->resolution.y, 1920 * 1.21875f);

    fixer.Update({1080, 2350});  // r changes by less than 0.01
    EXPECT_EQ(scaler->writes, 1);

    // Back at 9:16 the factor is 1.0, applied to the initial 1920. Multiplying the current 2340 by
    // it would leave the canvas too tall.
    fixer.Update({1080, 1920});
    EXPECT_EQ(scaler->resolution, (Vector2{1080, 1920})) << "always from the initial resolution";
    EXPECT_FLOAT_EQ(fixer.HeightFixer().PreviousHeightIncreaseFactor(), 1.0f);
}

// The factor starts at 1.0 and 9:16 gives 1.0 again, so neither the constructor nor the update
// writes.
TEST(CanvasScaleFixerTest, ScreenAsDesignedLeavesTheResolutionAlone) {
    auto scaler = std::make_shared<FakeScaler>(Vector2{1080, 1920});
    CanvasScaleFixer fixer(scaler, "Canvas", {1080, 1920});
    fixer.Update({1080, 1920});
    EXPECT_EQ(scaler->writes, 0);
}

TEST(CanvasScaleFixerTest, MissingScalerNamesTheSceneObject) {
    try {
        // The name passed in serves the error text, so that the object lacking a scaler can be
        // found in the scene.
        CanvasScaleFixer fixer(nullptr, "HudCanvas", {1080, 1920});
        FAIL() << "expected an error";
    } catch (const platform::core::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "No canvas scaler found on scene object HudCanvas");
    }
    EXPECT_THROW(SafeAreaUIFixer(nullptr, std::make_shared<FakeContent>(), "Hud"),
                 platform::core::InvalidOperationError);
}

// GoogleTest builds a new fixture object for each test, so the write counts and recorded offsets
// start empty.
class SafeAreaUIFixerTest : public testing::Test {
protected:
    std::shared_ptr<FakeScaler> scaler = std::make_shared<FakeScaler>(Vector2{1080, 1920});
    std::shared_ptr<FakeContent> content = std::make_shared<FakeContent>();
};

TEST_F(SafeAreaUIFixerTest, MovesTheTopEdgeDownByTheInsetInCanvasUnits) {
    // 1080 x 2340 raises the reference height to 2340 first, so canvas units equal pixels.
    SafeAreaUIFixer fixer(scaler, content, "Hud");
    const ScreenSize screen{1080, 2340};
    // The safe area's y counts from the bottom edge, so the top inset is 2340 - (0 + 2260) = 80.
    // It is written as a negative y because the top edge moves down.
    fixer.Update(screen, {0, 0, 1080, 2340 - 80});
    ASSERT_EQ(content->offsetMax.size(), 1u);
    EXPECT_FLOAT_EQ(content->offsetMax[0].x, 0);
    EXPECT_FLOAT_EQ(content->offsetMax[0].y, -80);
    EXPECT_TRUE(content->offsetMin.empty()) << "no bottom inset: the authored offset stays";

    fixer.Update(screen, {0, 0, 1080, 2340 - 80.005f});
    EXPECT_EQ(content->offsetMax.size(), 1u) << "a change of 0.005 px is ignored";

    // Losing the inset is a change like any other, so a zero offset is written to undo the -80.
    fixer.Update(screen, {0, 0, 1080, 2340});
    ASSERT_EQ(content->offsetMax.size(), 2u) << "the notch went away";
    EXPECT_FLOAT_EQ(content->offsetMax[1].y, 0);
}

TEST_F(SafeAreaUIFixerTest, MovesTheBottomEdgeUpAsAShareOfTheReferenceHeight) {
    SafeAreaUIFixer fixer(scaler, content, "Hud");
    // 9:16: the reference height stays 1920 for a 3840 px screen, so 100 px are 50 units.
    fixer.Update({2160, 3840}, {0, 100, 2160, 3740});
    ASSERT_EQ(content->offsetMin.size(), 1u);
    EXPECT_FLOAT_EQ(content->offsetMin[0].y, 50);
    EXPECT_TRUE(content->offsetMax.empty());
}

TEST_F(SafeAreaUIFixerTest, EdgesSwitchedOffAreNeverTouched) {
    SafeAreaUIFixer fixer(scaler, content, "Hud", {.adjustTop = false, .adjustBottom = false});
    // Both insets are present here, 34 at the bottom and 80 at the top, so the empty lists are due
    // to the options alone.
    fixer.Update({1080, 2340}, {0, 34, 1080, 2340 - 34 - 80});
    EXPECT_TRUE(content->offsetMax.empty());
    EXPECT_TRUE(content->offsetMin.empty());
    EXPECT_FLOAT_EQ(scaler->resolution.y, 2340) << "the height factor still applies";
}

TEST_F(SafeAreaUIFixerTest, ScreenWithoutSizeChangesNothing) {
    SafeAreaUIFixer fixer(scaler, content, "Hud");
    fixer.Update({0, 0}, {0, 0, 0, 0});
    // The inset has changed to 50, but without a screen height it cannot be turned into a share of
    // the canvas.
    fixer.Update({0, 0}, {0, 50, 0, 0});
    EXPECT_EQ(scaler->writes, 0);
    EXPECT_TRUE(content->offsetMax.empty());
    EXPECT_TRUE(content->offsetMin.empty());
}

}  // namespace
}  // namespace corvalla::foundation::layout
