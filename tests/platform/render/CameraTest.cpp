#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/render/Camera.h"

namespace corvalla::platform::render {
namespace {

struct ConversionCase {
    PixelRect viewport;
    float size;
    core::Vector2 position;
    core::Vector2 world;
    core::Vector2 screen;  // pixels from the viewport's bottom-left
    core::Vector2 target;  // render-target pixels from the top-left
};

TEST(CameraTest, WorldScreenAndTargetConversionsAgreeAndRoundTrip) {
    const ConversionCase cases[] = {
        // The view's centre is the camera position.
        {{0, 0, 1000, 500}, 5.0f, {0, 0}, {0, 0}, {500, 250}, {500, 250}},
        // 500 pixels high show 10 units: 50 pixels per unit, the same both ways.
        {{0, 0, 1000, 500}, 5.0f, {0, 0}, {1, 2}, {550, 350}, {550, 150}},
        {{0, 0, 1000, 500}, 5.0f, {3, -1}, {3 - 10, -1 - 5}, {0, 0}, {0, 500}},
        // Bottom-left of the screen is the view's bottom-left corner.
        {{0, 0, 800, 600}, 3.0f, {10, 20}, {10 - 4, 20 - 3}, {0, 0}, {0, 600}},
        // A viewport placed inside the target: screen points stay relative to it.
        {{100, 50, 200, 100}, 1.0f, {0, 0}, {0, 0}, {100, 50}, {200, 100}},
        {{100, 50, 200, 100}, 1.0f, {0, 0}, {-2, 1}, {0, 100}, {100, 50}},
    };
    for (const ConversionCase& c : cases) {
        Camera camera(c.viewport, c.size, c.position);
        core::Vector2 screen = camera.WorldToScreen(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
        core::Vector2 target = camera.WorldToTarget(c.world);
        EXPECT_NEAR(target.x, c.target.x, 1e-3f);
        EXPECT_NEAR(target.y, c.target.y, 1e-3f);
        core::Vector2 back = camera.ScreenToWorld(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        core::Vector2 fromTarget = camera.TargetToWorld(c.target);
        EXPECT_NEAR(fromTarget.x, c.world.x, 1e-4f);
        EXPECT_NEAR(fromTarget.y, c.world.y, 1e-4f);
    }
}

TEST(CameraTest, OnePixelCoversTwiceTheSizeOverThePixelHeight) {
    // Dragging 100 pixels with size 5 on a 1000-pixel-high screen covers 1 world unit.
    Camera camera({0, 0, 600, 1000}, 5.0f);
    core::Vector2 a = camera.ScreenToWorld({100, 400});
    core::Vector2 b = camera.ScreenToWorld({200, 400});
    EXPECT_FLOAT_EQ(b.x - a.x, 1.0f);
    EXPECT_FLOAT_EQ(camera.UnitsPerPixel(), 0.01f);
    RectF visible = camera.VisibleWorldRect();
    EXPECT_FLOAT_EQ(visible.height, 10.0f);
    EXPECT_FLOAT_EQ(visible.width, 6.0f);
}

TEST(CameraTest, ThreeDimensionalFormsCarryDepthOutAndPutPointsOnTheWorldPlane) {
    Camera camera({0, 0, 100, 100}, 5.0f);
    EXPECT_FLOAT_EQ(camera.WorldToScreenPoint({0, 0, -10}).z, -10.0f);
    EXPECT_FLOAT_EQ(camera.ScreenToWorldPoint({50, 50, 7}).z, 0.0f);
}

TEST(CameraTest, RejectsSizesAndViewportsThatCannotBeDrawn) {
    Camera camera({0, 0, 10, 10}, 1.0f);
    EXPECT_THROW(camera.SetOrthographicSize(0.0f), core::ArgumentOutOfRangeError);
    EXPECT_THROW(camera.SetOrthographicSize(-2.0f), core::ArgumentOutOfRangeError);
    EXPECT_THROW(camera.SetOrthographicSize(std::nanf("")), core::ArgumentOutOfRangeError);
    EXPECT_THROW(camera.SetViewport({0, 0, 10, 0}), core::ArgumentOutOfRangeError);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 1.0f);
}

}  // namespace
}  // namespace corvalla::platform::render
