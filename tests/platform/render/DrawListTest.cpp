/*
 * Renders small scenes through a DrawList and checks them by reading single pixels of the captured
 * frame. A test fills list_, then Draw() submits it with the fixture's camera and returns the
 * picture. The list lives as long as the test, so a test that draws several scenes calls Clear()
 * before building the next one. Since one world unit covers one pixel, expected pixels can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/DrawList.h"

namespace corvalla::platform::render {
namespace {

using testing::ColorNear;
using testing::kBlack;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;

class DrawListTest : public testing::HeadlessScene {
protected:
    // Submit runs inside an open frame because the renderer refuses drawing calls outside one. The
    // capture can come after EndFrame, since the finished frame is kept.
    Image Draw() {
        renderer_->BeginFrame();
        list_.Submit(*renderer_, camera_);
        renderer_->EndFrame();
        return Frame();
    }

    DrawList list_;
};

struct PlacementCase {
    core::Vector2 pivot;
    float pixelsPerUnit;
    core::Vector2 position;
    int insideX, insideY, outsideX, outsideY;  // target pixels
};

// In the last row the art spans world -8..0 both ways, which is target x 24..32 and y 32..40. The
// outside probe (36, 28) lies where a bottom-left pivot would have put the art.
TEST_F(DrawListTest, SpriteLandsWherePivotAndPixelsPerUnitPutIt) {
    const PlacementCase cases[] = {
        // 8 x 8 art, pivot bottom-left at (4, 4): world 4..12 -> target x 36..44, y 20..28.
        {{0.0f, 0.0f}, 1.0f, {4, 4}, 40, 24, 34, 24},
        {{0.0f, 0.0f}, 1.0f, {4, 4}, 43, 21, 40, 30},
        // Centre pivot at the origin: -4..4 -> target 28..36.
        {{0.5f, 0.5f}, 1.0f, {0, 0}, 29, 35, 37, 32},
        // Half a pixel per unit doubles the size: -8..8 -> target 24..40.
        {{0.5f, 0.5f}, 0.5f, {0, 0}, 25, 38, 23, 32},
        // Top-right pivot at (0, 0): the art lies left of and below the origin.
        {{1.0f, 1.0f}, 1.0f, {0, 0}, 28, 36, 36, 28},
    };
    for (const PlacementCase& c : cases) {
        list_.Clear();
        SpriteDraw draw;
        draw.sprite = &MakeSprite(kRed, 8, 8, c.pivot, c.pixelsPerUnit);
        draw.position = c.position;
        list_.AddSprite(draw);
        Image frame = Draw();
        EXPECT_TRUE(ColorNear(frame.PixelAt(c.insideX, c.insideY), kRed)) << c.insideX << "," << c.insideY;
        EXPECT_TRUE(ColorNear(frame.PixelAt(c.outsideX, c.outsideY), kBlack))
            << c.outsideX << "," << c.outsideY;
    }
}

struct SortCase {
    const char* name;
    SpriteDraw red;    // added first
    SpriteDraw green;  // added second
    Rgba8 winner;
};

// Both sprites cover the probed centre in each case: at y -1 the art spans target rows 25..41, at
// y 1 rows 23..39. The pixel therefore shows the sprite drawn last, which is the one in front.
TEST_F(DrawListTest, SortingLayerThenOrderThenLowerYDecidesWhatIsInFront) {
    const Sprite& red = MakeSprite(kRed, 16, 16);
    const Sprite& green = MakeSprite(kGreen, 16, 16);
    auto make = [](const Sprite& sprite, int layer, int order, float y) {
        SpriteDraw draw;
        draw.sprite = &sprite;
        draw.sortingLayer = layer;
        draw.order = order;
        draw.position = {0, y};
        return draw;
    };
    const SortCase cases[] = {
        {"higher layer wins over order", make(red, 1, -5, 0), make(green, 0, 5, 0), kRed},
        {"higher order wins in a layer", make(red, 0, 2, 0), make(green, 0, 1, 0), kRed},
        {"lower y is in front", make(red, 0, 0, -1), make(green, 0, 0, 1), kRed},
        {"higher y is behind", make(red, 0, 0, 1), make(green, 0, 0, -1), kGreen},
        {"ties keep the order of adding", make(red, 0, 0, 0), make(green, 0, 0, 0), kGreen},
    };
    for (const SortCase& c : cases) {
        list_.Clear();
        list_.AddSprite(c.red);
        list_.AddSprite(c.green);
        EXPECT_TRUE(ColorNear(Draw().PixelAt(32, 32), c.winner)) << c.name;
    }
}

TEST_F(DrawListTest, SortingYOverridesThePositionAndNaNDoesNotBreakSorting) {
    const Sprite& red = MakeSprite(kRed, 16, 16);
    const Sprite& green = MakeSprite(kGreen, 16, 16);
    SpriteDraw front = testing::Place(red, {0, 2});
    // By position alone red, at y 2, would be behind green at y 0; the key -10 replaces that 2.
    front.sortingY = -10.0f;
    SpriteDraw back = testing::Place(green, {0, 0});
    list_.AddSprite(front);
    list_.AddSprite(back);
    for (int i = 0; i < 40; ++i) {  // enough NaN keys to upset an unsafe comparison
        // Placed at (100, 100), outside a view that ends 32 units from the origin, so these can
        // disturb the sorting but not paint the probed pixel. NaN compares false with everything,
        // so a plain less-than gives no consistent order.
        SpriteDraw odd = testing::Place(green, {100, 100});
        odd.sortingY = std::nanf("");
        list_.AddSprite(odd);
    }
    EXPECT_TRUE(ColorNear(Draw().PixelAt(32, 32), kRed));
}

// The middle of the red half is world (-4, 0), target (28, 32). A quarter turn counter-clockwise
// takes it to (0, -4), target (32, 36); a flip or a half turn takes it to (4, 0), target (36, 32).
TEST_F(DrawListTest, FlipAndRotationTurnTheArtAroundItsPivot) {
    const Sprite& halves = MakeSprite(kRed, 16, 16, {0.5f, 0.5f}, 1.0f, kGreen);  // red left, green right
    struct Case {
        const char* name;
        bool flipX;
        float rotation;
        int redX, redY;  // where the red half is
    } cases[] = {
        {"as drawn", false, 0.0f, 28, 32},
        {"flipped", true, 0.0f, 36, 32},
        {"quarter turn counter-clockwise", false, 90.0f, 32, 36},
        {"half turn", false, 180.0f, 36, 32},
    };
    for (const Case& c : cases) {
        list_.Clear();
        SpriteDraw draw = testing::Place(halves);
        draw.rotation = c.rotation;
        draw.flipX = c.flipX;
        list_.AddSprite(draw);
        EXPECT_TRUE(ColorNear(Draw().PixelAt(c.redX, c.redY), kRed)) << c.name;
    }
}

TEST_F(DrawListTest, TintAndAlphaMultiplyTheArt) {
    const Sprite& white = MakeSprite(testing::kWhite, 8, 8);
    SpriteDraw draw = testing::Place(white);
    draw.tint = {0.0f, 0.0f, 1.0f, 1.0f};
    list_.AddSprite(draw);
    EXPECT_TRUE(ColorNear(Draw().PixelAt(32, 32), kBlue));

    list_.Clear();
    // Red at half alpha over black gives 255 * 0.5, about 128, while the frame itself stays
    // opaque.
    draw.tint = {1.0f, 0.0f, 0.0f, 0.5f};
    list_.AddSprite(draw);
    EXPECT_TRUE(ColorNear(Draw().PixelAt(32, 32), Rgba8{128, 0, 0, 255}, 4));
}

TEST_F(DrawListTest, AdditivePassBrightensAndMultiplyOverlayDarkens) {
    // Set once, this grey of 100 is the background of all three frames below. The additive sprite
    // raises it to 100 + 50, 100 + 60 and 100 + 70.
    renderer_->SetClearColor({100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1.0f});
    const Sprite& light = MakeSprite(Rgba8{50, 60, 70, 255}, 8, 8);
    SpriteDraw glow = testing::Place(light);
    glow.blend = BlendMode::Additive;
    list_.AddSprite(glow);
    Image lit = Draw();
    EXPECT_TRUE(ColorNear(lit.PixelAt(32, 32), Rgba8{150, 160, 170, 255}));
    EXPECT_TRUE(ColorNear(lit.PixelAt(10, 10), Rgba8{100, 100, 100, 255}));

    // The night tint: multiply by half, everywhere in the view.
    list_.Clear();
    list_.AddOverlay({0.5f, 0.5f, 0.5f, 1.0f}, BlendMode::Multiply, {10, 0, 0});
    EXPECT_TRUE(ColorNear(Draw().PixelAt(10, 10), Rgba8{50, 50, 50, 255}));

    // A half-transparent multiply weighs by its alpha: black at half alpha halves the colour.
    list_.Clear();
    list_.AddOverlay({0.0f, 0.0f, 0.0f, 0.5f}, BlendMode::Multiply, {10, 0, 0});
    EXPECT_TRUE(ColorNear(Draw().PixelAt(10, 10), Rgba8{50, 50, 50, 255}));
}

TEST_F(DrawListTest, DrawsAreClippedToTheCameraViewport) {
    camera_.SetViewport({0, 0, 32, 64});  // left half of the frame
    // Size 32 shows 64 units over 64 pixels, so the scale stays one to one, with the view's centre
    // now at target (16, 32). Unclipped, the sprite would reach x 116, so black at x 50 proves the
    // cut.
    camera_.SetOrthographicSize(32.0f);
    const Sprite& big = MakeSprite(kRed, 200, 200);
    list_.AddSprite(testing::Place(big));
    Image frame = Draw();
    EXPECT_TRUE(ColorNear(frame.PixelAt(10, 10), kRed));
    EXPECT_TRUE(ColorNear(frame.PixelAt(50, 10), kBlack));
}

TEST_F(DrawListTest, MeshesDrawTexturedAndPlainTrianglesAndSkipBadIndices) {
    const Sprite& green = MakeSprite(kGreen, 4, 4);
    MeshDraw textured;
    textured.texture = green.texture;
    textured.vertices = {{{-16, -16}, {0, 1}}, {{0, -16}, {1, 1}}, {{0, 0}, {1, 0}}, {{-16, 0}, {0, 0}}};
    textured.indices = {0, 1, 2, 2, 3, 0};
    list_.AddMesh(textured);
    MeshDraw plain;
    // Without indices the vertices form triangles in the order they are listed.
    plain.vertices = {{{2, 2}, {}, {0, 0, 1, 1}}, {{20, 2}, {}, {0, 0, 1, 1}}, {{2, 20}, {}, {0, 0, 1, 1}}};
    list_.AddMesh(plain);
    MeshDraw broken = plain;
    // Same positions as the blue triangle and added after it, but index 7 points past the three
    // vertices. If it were drawn, the probe at (36, 27), close to the red first vertex, would not
    // stay blue.
    broken.vertices[0].color = {1, 0, 0, 1};
    broken.indices = {0, 1, 7};
    list_.AddMesh(broken);
    Image frame = Draw();
    EXPECT_TRUE(ColorNear(frame.PixelAt(24, 40), kGreen));  // world (-8, -8)
    EXPECT_TRUE(ColorNear(frame.PixelAt(36, 27), kBlue));   // world (4, 5)
    EXPECT_TRUE(ColorNear(frame.PixelAt(50, 50), kBlack));
}

}  // namespace
}  // namespace corvalla::platform::render
