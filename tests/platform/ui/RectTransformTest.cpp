/*
 * Checks where UI elements end up, both in canvas units and in screen pixels. A table of layouts
 * runs through a fresh UiSystem, canvas and element per row, comparing the scale factor first and
 * then both rectangles. The other tests cover the scaler's arithmetic, a stretched child in a
 * scaled parent, the safe area and a world canvas seen through a camera. Rectangles are x, y,
 * width and height, with y growing upwards from the bottom-left corner.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/core/Errors.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SafeAreaPanel.h"
#include "platform/ui/UiSystem.h"

namespace corvalla::platform::ui {
namespace {

// These checks are non-fatal, so one wrong value still lets the other three be reported. A failure
// points at this helper rather than its caller, which is why the table test adds a trace.
void ExpectRect(const render::RectF& actual, const render::RectF& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

RectTransform Centre200x100() {
    return RectTransform::At({0.5f, 0.5f}, {200, 100});
}
// The pivot sits in the same corner as the anchor, so the offset moves the element's own top-right
// corner. On a 1080 x 1920 canvas that corner lands at (1060, 1900) and the rectangle starts at
// (860, 1800).
RectTransform TopRightInset() {
    return RectTransform::At({1, 1}, {200, 100}, {-20, -20});
}
// The margins run left, bottom, right, top: 1080 - 10 - 30 leaves a width of 1040, and 1920 - 20 -
// 40 a height of 1860.
RectTransform StretchedWithMargins() {
    return RectTransform::Stretch(10, 20, 30, 40);
}
RectTransform BottomBar() {
    RectTransform t;
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    t.pivot = {0.5f, 0};
    // Where the anchors are spread, the size is relative to the parent: -100 turns 1080 into 980,
    // and the centred pivot leaves 50 on both sides. Vertically the anchors meet, so 150 is the
    // height itself.
    t.sizeDelta = {-100, 150};
    t.anchoredPosition = {0, 50};
    return t;
}
RectTransform ScaledAboutRightBottomPivot() {
    RectTransform t = RectTransform::At({0.5f, 0.5f}, {100, 100});
    // Moving the pivot makes the doubled element grow left and up from the canvas centre: from
    // (540, 960), 200 units of width put its left edge at 340 while its bottom stays at 960.
    t.pivot = {1, 0};
    t.localScale = {2, 2};
    return t;
}

struct LayoutCase {
    const char* name;
    core::Vector2 screen;
    // 0 takes the scale from the width and 1 from the height: a 2160 x 1920 window gives 2160 /
    // 1080 = 2 with 0, but 1920 / 1920 = 1 with 1.
    float match;
    RectTransform (*transform)();
    float expectedScale;
    // Measured on a canvas whose size is the window divided by the scale, so 2160 x 1920 at scale
    // 2 is laid out as 1080 x 960.
    render::RectF expectedCanvasRect;
};

// The 1080 x 1920 reference on a window of the same shape at half size, on a wider window
// matched by height (the canvas grows wider) and on a landscape window matched by width (the
// canvas gets shorter).
const LayoutCase kLayoutCases[] = {
    {"centre, half-size window", {540, 960}, 1, Centre200x100, 0.5f, {440, 910, 200, 100}},
    {"centre, wider window", {1440, 1920}, 1, Centre200x100, 1.0f, {620, 910, 200, 100}},
    {"centre, width-matched landscape", {2160, 1920}, 0, Centre200x100, 2.0f, {440, 430, 200, 100}},
    {"top-right inset, half-size window", {540, 960}, 1, TopRightInset, 0.5f, {860, 1800, 200, 100}},
    {"top-right inset, wider window", {1440, 1920}, 1, TopRightInset, 1.0f, {1220, 1800, 200, 100}},
    {"top-right inset, width-matched landscape", {2160, 1920}, 0, TopRightInset, 2.0f, {860, 840, 200, 100}},
    {"stretch with margins, half-size window",
     {540, 960},
     1,
     StretchedWithMargins,
     0.5f,
     {10, 20, 1040, 1860}},
    {"stretch with margins, wider window", {1440, 1920}, 1, StretchedWithMargins, 1.0f, {10, 20, 1400, 1860}},
    {"bottom bar, half-size window", {540, 960}, 1, BottomBar, 0.5f, {50, 50, 980, 150}},
    {"bottom bar, wider window", {1440, 1920}, 1, BottomBar, 1.0f, {50, 50, 1340, 150}},
    {"scale about the pivot, half-size window",
     {540, 960},
     1,
     ScaledAboutRightBottomPivot,
     0.5f,
     {340, 960, 200, 200}},
    {"scale about the pivot, width-matched landscape",
     {2160, 1920},
     0,
     ScaledAboutRightBottomPivot,
     2.0f,
     {340, 480, 200, 200}},
};

TEST(RectTransformLayoutTest, AnchorsPivotAndScalerPlaceElementsAtEachWindowSize) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        UiSystem ui;
        ui.SetScreenSize(c.screen);
        auto canvas = ui.CreateScreenCanvas("Canvas");
        CanvasScaler scaler;
        scaler.matchWidthOrHeight = c.match;
        canvas->SetScaler(scaler);
        auto element = canvas->CreateChild<UiElement>("Element");
        element->SetTransform(c.transform());

        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.expectedScale);
        ExpectRect(element->CanvasRect(), c.expectedCanvasRect);
        const render::RectF& r = c.expectedCanvasRect;
        float s = c.expectedScale;
        // A screen canvas starts at the window's origin, so pixels are canvas units times the
        // scale: x 440 at 0.5 is pixel 220.
        ExpectRect(element->ScreenRect(), {r.x * s, r.y * s, r.width * s, r.height * s});
    }
}

TEST(RectTransformLayoutTest, ScaleFactorsFollowTheScalerMode) {
    CanvasScaler scaler;
    // The default scaler matches by height; by width the result would be 1080 / 1080 = 1.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({1080, 2340}), 2340.0f / 1920.0f);
    scaler.matchWidthOrHeight = 0.5f;  // twice as wide, half as high: the blend keeps 1
    // The ratios are 2 and 0.5. A plain average would give 1.25, so this pins a blend in which
    // doubling and halving cancel out.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({2160, 960}), 1.0f);
    // An empty window must still give a usable scale, since a factor of 0 could not be divided by.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({0, 0}), 1.0f);
    scaler.mode = CanvasScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 3.0f;
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({1080, 2340}), 3.0f);

    CanvasScaler bad;
    bad.referenceResolution = {0, 1920};
    EXPECT_THROW(bad.Validate(), core::ArgumentOutOfRangeError);
}

TEST(RectTransformLayoutTest, ChildrenFollowTheirParentsScaleAndOffsets) {
    UiSystem ui;
    ui.SetScreenSize({1080, 1920});
    auto canvas = ui.CreateScreenCanvas("Canvas");
    auto panel = canvas->CreateChild<UiElement>("Panel");
    panel->SetTransform(RectTransform::At({0.5f, 0.5f}, {400, 400}));
    panel->SetLocalScale({0.5f, 0.5f});
    auto content = panel->CreateChild<UiElement>("Content");
    content->SetTransform(RectTransform::Stretch(10, 10, 10, 10));
    // The content takes 380 of the panel's 400 units, and the panel shows at half size.
    ExpectRect(content->CanvasRect(), {445, 865, 190, 190});
    // LocalRect leaves out the panel's scale: the unscaled panel starts at (340, 760), and the
    // margins add 10. In CanvasRect the halved panel starts at (440, 860) and the margins shrink
    // to 5.
    ExpectRect(content->LocalRect(), {350, 770, 380, 380});

    // Moving the top edge down keeps the bottom edge where it is.
    content->SetOffsetMax({-10, -90});
    // The top margin grows from 10 to 90, which takes 80 from the height.
    ExpectRect(content->LocalRect(), {350, 770, 380, 300});
    EXPECT_FLOAT_EQ(content->OffsetMin().y, 10.0f);
}

TEST(RectTransformLayoutTest, SafeAreaPanelKeepsItsEdgesInsideTheSafeArea) {
    UiSystem ui;
    ui.SetScreenSize({540, 960});
    ui.SetSafeArea(render::RectF{0, 20, 540, 900});  // 20 px at the bottom, 40 px under a notch
    auto canvas = ui.CreateScreenCanvas("Canvas");
    auto safe = canvas->CreateChild<SafeAreaPanel>();
    // At scale 0.5 the 20 px below become 40 units and the 900 px of height become 1800.
    ExpectRect(safe->CanvasRect(), {0, 40, 1080, 1800});

    safe->SetFollowedEdges({.left = true, .right = true, .top = true, .bottom = false});
    // The bottom edge returns to the canvas edge while the top stays at 920 / 0.5 = 1840.
    ExpectRect(safe->CanvasRect(), {0, 0, 1080, 1840});
}

TEST(RectTransformLayoutTest, WorldCanvasesPlaceTheirUnitsInTheWorldThroughTheirCamera) {
    auto camera =
        std::make_shared<render::Camera>(render::PixelRect{0, 0, 200, 100}, 5.0f, core::Vector2{0, 0});
    UiSystem ui;
    ui.SetScreenSize({200, 100});
    auto canvas = ui.CreateWorldCanvas("World", camera);
    canvas->SetSizeDelta({200, 100});
    canvas->SetWorldScale(0.01f);            // 200 x 100 units make 2 x 1 world units
    canvas->SetWorldPosition({1.0f, 0.0f});  // pivot (the centre) at world (1, 0)
    auto element = canvas->CreateChild<UiElement>("Element");
    element->SetTransform(RectTransform::Stretch());
    // 10 pixels per world unit: the canvas spans world x 0..2 and y -0.5..0.5.
    ExpectRect(element->ScreenRect(), {100, 45, 20, 10});

    camera->SetOrthographicSize(2.5f);  // zooming the world camera zooms the world canvas
    // At 20 pixels per unit the 2 x 1 canvas covers 40 x 20 pixels, still starting at world x 0,
    // the view's centre.
    ExpectRect(element->ScreenRect(), {100, 40, 40, 20});
    auto point = element->ScreenToCanvas({110, 50});
    // Fatal, because the lines below dereference the optional. The point lies 10 of 40 pixels
    // across and 10 of 20 up, which is (50, 50) of 200 x 100 units.
    ASSERT_TRUE(point.has_value());
    EXPECT_NEAR(point->x, 50.0f, 0.01f);
    EXPECT_NEAR(point->y, 50.0f, 0.01f);
}

}  // namespace
}  // namespace corvalla::platform::ui
