/*
 * Checks when a draw list replaces a sprite scaled while drawn by a copy stored at the drawn size,
 * and that the two look alike. The fixture's Draw puts one sprite through one whole frame, so
 * repeated calls on the same list stand for a size that holds over several frames. The tests read
 * the number of copies between those calls, so a list has to live as long as the sequence it is
 * tested with.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/DrawList.h"

namespace corvalla::platform::render {
namespace {

using testing::ColorNear;
using testing::kBlack;
using testing::kBlue;
using testing::kRed;

// A 16 x 8 sprite, red on the left and blue on the right, drawn scaled.
class ScaledSpriteCacheTest : public testing::HeadlessScene {
protected:
    Image Draw(DrawList& list, const SpriteDraw& draw) {
        // Clearing drops the sprite of the previous call, but the scaled copies must survive it,
        // or a size could not be seen to hold.
        list.Clear();
        list.AddSprite(draw);
        renderer_->BeginFrame();
        list.Submit(*renderer_, camera_);
        renderer_->EndFrame();
        return Frame();
    }

    const Sprite& sprite_ = MakeSprite(kRed, 16, 8, {0.5f, 0.5f}, 1.0f, kBlue);
};

struct ScaleCase {
    core::Vector2 scale;
    bool flipX;
    bool flipY;
};

TEST_F(ScaledSpriteCacheTest, CopiesOfTheDrawnSizeDrawLikeTheScaledArtOnceTheSizeHolds) {
    const ScaleCase cases[] = {
        {{2.0f, 3.0f}, false, false},  {{0.5f, 0.5f}, false, false}, {{2.0f, 2.0f}, true, false},
        {{-1.5f, 2.0f}, false, false}, {{1.5f, 2.0f}, true, true},
    };
    for (const ScaleCase& c : cases) {
        SpriteDraw draw = testing::Place(sprite_);
        draw.scale = c.scale;
        draw.flipX = c.flipX;
        draw.flipY = c.flipY;
        draw.flashColor = core::Color::White();
        // One list has the copies switched off and gives the reference picture. Both lists are new
        // for each case, so the count starts at zero.
        DrawList scaledWhileDrawn;
        scaledWhileDrawn.SetPrescaling(false);
        DrawList prescaled;
        const Image expected = Draw(scaledWhileDrawn, draw);
        Draw(prescaled, draw);
        EXPECT_EQ(prescaled.ScaledSprites().Count(), 0u) << "a new size is scaled while drawn";
        const Image frame = Draw(prescaled, draw);
        EXPECT_EQ(prescaled.ScaledSprites().Count(), 1u);
        SCOPED_TRACE(::testing::Message()
                     << "scale " << c.scale.x << " x " << c.scale.y << " flip " << c.flipX);
        for (int y = 2; y < kSize; y += 4) {
            for (int x = 2; x < kSize; x += 4) {
                EXPECT_TRUE(ColorNear(frame.PixelAt(x, y), expected.PixelAt(x, y), 40)) << x << ", " << y;
            }
        }
        // A red left half, unless mirrored.
        const bool mirrored = c.flipX != (c.scale.x < 0.0f);
        // At the smallest scale, 0.5, the sprite is 8 pixels wide and covers 28 to 36, so 29 and
        // 35 still fall on its two halves.
        EXPECT_TRUE(ColorNear(frame.PixelAt(32 - 3, 32), mirrored ? kBlue : kRed));
        EXPECT_TRUE(ColorNear(frame.PixelAt(32 + 3, 32), mirrored ? kRed : kBlue));
    }
}

TEST_F(ScaledSpriteCacheTest, NothingIsCopiedWhileTheSizeChangesUnscaledOrTurnedAndUnusedCopiesGo) {
    DrawList list;
    SpriteDraw draw = testing::Place(sprite_);
    for (int frame = 0; frame < 5; ++frame) {
        // The scale runs 1, 1.25, 1.5, 1.75, 2, so no size comes twice, and it stops at the 2 that
        // the settled draws further down repeat.
        draw.scale = {1.0f + 0.25f * static_cast<float>(frame), 1.0f + 0.25f * static_cast<float>(frame)};
        Draw(list, draw);
    }
    EXPECT_EQ(list.ScaledSprites().Count(), 0u) << "a zoom in progress";
    SpriteDraw plain = testing::Place(sprite_);
    SpriteDraw turned = testing::Place(sprite_);
    turned.scale = {2.0f, 2.0f};
    turned.rotation = 30.0f;
    for (int frame = 0; frame < 3; ++frame) {
        Draw(list, plain);
        Draw(list, turned);
    }
    EXPECT_EQ(list.ScaledSprites().Count(), 0u) << "drawn at its own size, or turned";

    Draw(list, draw);
    Draw(list, draw);
    EXPECT_EQ(list.ScaledSprites().Count(), 1u) << "the zoom has settled";
    // With <= the loop draws kKeepFrames + 1 frames without the scaled sprite, one more than the
    // limit.
    for (int i = 0; i <= ScaledSpriteCache::kKeepFrames; ++i) {
        Draw(list, plain);
    }
    EXPECT_EQ(list.ScaledSprites().Count(), 0u) << "unused for long enough";
}

TEST_F(ScaledSpriteCacheTest, AFlashLiesOverACopyToo) {
    DrawList list;
    SpriteDraw draw = testing::Place(sprite_);
    draw.scale = {2.0f, 2.0f};
    draw.flashColor = core::Color::White();
    draw.flashAmount = 1.0f;
    Draw(list, draw);
    Image frame = Draw(list, draw);
    EXPECT_EQ(list.ScaledSprites().Count(), 1u);
    // At twice its size the sprite covers x 16 to 48, so 26 lies on the flashed art and 10 on the
    // bare background.
    EXPECT_TRUE(ColorNear(frame.PixelAt(26, 32), testing::kWhite));
    EXPECT_TRUE(ColorNear(frame.PixelAt(10, 32), kBlack));
}

}  // namespace
}  // namespace corvalla::platform::render
