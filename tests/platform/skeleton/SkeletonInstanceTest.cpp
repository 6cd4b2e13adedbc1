/*
 * Checks how a SkeletonInstance turns animation time, skin and scale into bone poses, slot states
 * and quads. Most tests follow one path: Play picks an animation, Update moves its time, Apply
 * poses the skeleton, and then poses or quads are read. The expected numbers come from the sample
 * skeleton in SkeletonTestSupport.h, so changing a key there changes the results here. Regions
 * reduces the visible quads to their names where only the choice and order of slots matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Errors.h"
#include "platform/skeleton/SkeletonInstance.h"
#include "platform/skeleton/SkeletonTestSupport.h"

namespace corvalla::platform::skeleton {
namespace {

using core::Vector2;
using testing::RecordingDrawTarget;
using testing::TestSkeleton;

constexpr float kTolerance = 1e-4f;

// Copies the region names in the order VisibleQuads returns them, so a comparison checks both
// which slots show and their drawing order.
std::vector<std::string> Regions(const SkeletonInstance& skeleton) {
    std::vector<std::string> regions;
    for (const auto& quad : skeleton.VisibleQuads()) {
        regions.emplace_back(quad.region);
    }
    return regions;
}

// skeleton_ must stay the first member, because the indexes below are looked up in it during
// initialisation. The indexes also fit other instances made from TestSkeleton, which
// PosesFollowTheKeysAtEveryTime relies on.
class SkeletonInstanceTest : public ::testing::Test {
protected:
    SkeletonInstance skeleton_{TestSkeleton()};
    int body_ = skeleton_.Data().FindBone("body");
    int arm_ = skeleton_.Data().FindBone("arm");
    int armSlot_ = skeleton_.Data().FindSlot("arm");
    int hatSlot_ = skeleton_.Data().FindSlot("hat");
};

// Expected values are final ones, with the setup pose already included: a rotate key of +10 on the
// arm's setup rotation of 5 is listed as 15.
struct PoseCase {
    float time;
    float rotation;
    float x, y;
    float scaleX, scaleY;
    const char* hat;
    float armGrey;  // r = g = b of the arm slot's colour
};

TEST_F(SkeletonInstanceTest, PosesFollowTheKeysAtEveryTime) {
    // Setup of the arm bone: x 1, y 0, rotation 5. Rotate keys 0.5:+10, 1.5:+30 stepped, 2:+50;
    // translate 0:(0,0), 1:(2,-1); scale 0:(1,1), 2:(3,2); hat shows from 1 to 2; colour 0 -> 1.
    const PoseCase cases[] = {
        {0.0f, 5.0f, 1.0f, 0.0f, 1.0f, 1.0f, "", 0.0f},  // rotate: before the first key, setup pose
        {0.25f, 5.0f, 1.5f, -0.25f, 1.25f, 1.125f, "", 0.25f},
        {0.5f, 15.0f, 2.0f, -0.5f, 1.5f, 1.25f, "", 0.5f},    // on a key
        {1.0f, 25.0f, 3.0f, -1.0f, 2.0f, 1.5f, "hat", 1.0f},  // between linear keys; after the last translate
        {1.5f, 35.0f, 3.0f, -1.0f, 2.5f, 1.75f, "hat", 1.0f},
        {1.75f, 35.0f, 3.0f, -1.0f, 2.75f, 1.875f, "hat", 1.0f},  // stepped: holds until the next key
        {2.0f, 55.0f, 3.0f, -1.0f, 3.0f, 2.0f, "", 1.0f},  // attachment key with no name empties the slot
        {2.5f, 55.0f, 3.0f, -1.0f, 3.0f, 2.0f, "", 1.0f},  // after the last key
        {9.0f, 55.0f, 3.0f, -1.0f, 3.0f, 2.0f, "", 1.0f},  // a one-shot track stops at its end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        // A new instance per case reaches its time in a single Update, so no case depends on the
        // one before. At time 1 the rotation is halfway between +10 and +30, so 5 + 20 = 25, and x
        // is 1 + 2 = 3.
        SkeletonInstance skeleton(TestSkeleton());
        ASSERT_TRUE(skeleton.Play("Swing", false));
        skeleton.Update(c.time);
        skeleton.Apply();
        const BoneTransform& pose = skeleton.BonePose(arm_);
        EXPECT_NEAR(pose.rotation, c.rotation, kTolerance);
        EXPECT_NEAR(pose.x, c.x, kTolerance);
        EXPECT_NEAR(pose.y, c.y, kTolerance);
        EXPECT_NEAR(pose.scaleX, c.scaleX, kTolerance);
        EXPECT_NEAR(pose.scaleY, c.scaleY, kTolerance);
        EXPECT_EQ(skeleton.SlotState(hatSlot_).attachment, c.hat);
        // One channel is enough, since the colour keys go from black to white and keep r, g and b
        // equal.
        EXPECT_NEAR(skeleton.SlotState(armSlot_).color.g, c.armGrey, kTolerance);
    }
}

TEST_F(SkeletonInstanceTest, LoopingTrackWrapsAtTheDuration) {
    skeleton_.Play("Swing");
    // Play loops unless told otherwise, so 3.75 wraps at the duration of 3 to 0.75. That is a
    // quarter of the way from the key at 0.5 to the one at 1.5: 10 + 5, plus the setup rotation of
    // 5, gives 20.
    skeleton_.Update(3.75f);
    skeleton_.Apply();
    EXPECT_NEAR(skeleton_.Track().Time(), 0.75f, kTolerance);
    EXPECT_NEAR(skeleton_.BonePose(arm_).rotation, 20.0f, kTolerance);

    for (int i = 0; i < 7; ++i) {
        skeleton_.Update(1.0f);
    }
    // The seven steps start from the wrapped 0.75, hence 7.75, which leaves 1.75 after two more
    // loops. Passing the end does not make a looping track complete.
    EXPECT_NEAR(skeleton_.Track().Time(), std::fmod(7.75f, 3.0f), kTolerance);
    EXPECT_FALSE(skeleton_.Track().IsComplete());
}

TEST_F(SkeletonInstanceTest, ReplayingTheCurrentAnimationKeepsItsTimeAndAnotherStartsAtZero) {
    skeleton_.Play("Swing");
    skeleton_.Update(1.25f);
    // Asking for the animation that already plays succeeds without a restart, so a caller may
    // repeat the request.
    EXPECT_TRUE(skeleton_.Play("Swing"));
    EXPECT_NEAR(skeleton_.Track().Time(), 1.25f, kTolerance);

    EXPECT_TRUE(skeleton_.Play("Turn"));
    EXPECT_EQ(skeleton_.AnimationName(), "Turn");
    EXPECT_EQ(skeleton_.Track().Time(), 0.0f);
    skeleton_.Update(0.5f);

    // An unknown name is refused and leaves both the current animation and its time as they were.
    EXPECT_FALSE(skeleton_.Play("NoSuchAnimation"));
    EXPECT_EQ(skeleton_.AnimationName(), "Turn");
    EXPECT_NEAR(skeleton_.Track().Time(), 0.5f, kTolerance);

    // Negative and NaN steps must leave the time alone. A NaN that got added would stay, because
    // every later sum would be NaN too.
    skeleton_.Update(-1.0f);
    skeleton_.Update(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(skeleton_.Track().Time(), 0.5f, kTolerance);
}

TEST_F(SkeletonInstanceTest, WorldTransformsFollowTheParentChain) {
    // Played once because the 90-degree key sits exactly at the duration of 1, where a looping
    // track could already have started over.
    skeleton_.Play("Turn", false);
    skeleton_.Update(1.0f);
    skeleton_.Apply();
    // The body at (0, 1) turns 90 degrees, carrying the arm's offset (1, 0) up to (0, 2).
    const Vector2 armOrigin = skeleton_.BoneWorld(arm_).Translation();
    EXPECT_NEAR(armOrigin.x, 0.0f, kTolerance);
    EXPECT_NEAR(armOrigin.y, 2.0f, kTolerance);
    // The arm's own 5 degrees add to the body's 90: its x axis points to (cos 95, sin 95).
    const Vector2 armTip = skeleton_.BoneWorld(arm_).Apply({1.0f, 0.0f});
    // Subtracting the origin leaves just the direction of the arm's x axis, without the bone's
    // position.
    EXPECT_NEAR(armTip.x - armOrigin.x, std::cos(95.0f * 3.14159265f / 180.0f), kTolerance);
    EXPECT_NEAR(armTip.y - armOrigin.y, std::sin(95.0f * 3.14159265f / 180.0f), kTolerance);

    skeleton_.SetBonesToSetupPose();
    // With the rotation gone the point (1, 0) lands at x = 1; under the 90-degree turn it would
    // land at x = 0. No Apply is needed for the reset to show in BoneWorld.
    EXPECT_NEAR(skeleton_.BoneWorld(body_).Apply({1.0f, 0.0f}).x, 1.0f, kTolerance);
}

TEST_F(SkeletonInstanceTest, SkinsChooseHideAndFallBackToTheDefaultSkin) {
    // With no skin chosen the arm slot still names an attachment, but the default skin has none
    // for it, so no quad results.
    EXPECT_EQ(Regions(skeleton_), std::vector<std::string>({"shared/body"}));

    ASSERT_TRUE(skeleton_.SetSkin("A"));
    EXPECT_EQ(Regions(skeleton_), std::vector<std::string>({"shared/body", "a/arm"}));

    ASSERT_TRUE(skeleton_.SetSkin("B"));
    EXPECT_EQ(Regions(skeleton_), std::vector<std::string>({"b/arm"}));  // B hides the body
    const auto armQuad = skeleton_.SlotQuad(armSlot_);
    ASSERT_TRUE(armQuad.has_value());
    // The slot's ff000080 times the attachment's 00ff00 cancels red against green. The
    // attachment's colour has no alpha digits and counts as opaque, so the slot's 0x80 = 128
    // remains.
    EXPECT_EQ(armQuad->color, (core::Color{0.0f, 0.0f, 0.0f, 128.0f / 255.0f}));  // slot x attachment colour

    EXPECT_FALSE(skeleton_.SetSkin("C"));
    EXPECT_EQ(skeleton_.SkinName(), "B");
}

TEST_F(SkeletonInstanceTest, SlotsReturnToTheSetupPose) {
    skeleton_.SetSkin("A");
    skeleton_.Play("Swing");
    skeleton_.Update(1.5f);
    skeleton_.Apply();
    EXPECT_EQ(Regions(skeleton_), std::vector<std::string>({"shared/body", "a/arm", "a/hat"}));

    // Empties the hat slot and restores the arm's colour, but keeps the chosen skin: the arm still
    // comes from skin A.
    skeleton_.SetSlotsToSetupPose();
    EXPECT_EQ(Regions(skeleton_), std::vector<std::string>({"shared/body", "a/arm"}));
    EXPECT_EQ(skeleton_.SlotState(armSlot_).color, (core::Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
}

TEST_F(SkeletonInstanceTest, NegativeScaleXMirrorsEveryVertex) {
    skeleton_.SetSkin("A");
    skeleton_.Play("Swing");
    // At 1.2 the hat is visible and the arm is rotated and scaled, so the mirroring is tried on
    // tilted quads as well as upright ones.
    skeleton_.Update(1.2f);
    skeleton_.Apply();
    const auto facingRight = skeleton_.VisibleQuads();

    skeleton_.SetScaleX(-1.0f);
    const auto facingLeft = skeleton_.VisibleQuads();
    ASSERT_EQ(facingLeft.size(), facingRight.size());
    // Corners are compared index by index: mirroring moves each corner but does not reorder them.
    for (size_t q = 0; q < facingRight.size(); ++q) {
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(facingLeft[q].corners[i].x, -facingRight[q].corners[i].x, kTolerance);
            EXPECT_NEAR(facingLeft[q].corners[i].y, facingRight[q].corners[i].y, kTolerance);
        }
    }
    EXPECT_THROW(skeleton_.SetScaleX(std::numeric_limits<float>::infinity()), core::ArgumentOutOfRangeError);
}

TEST_F(SkeletonInstanceTest, DrawSendsOneQuadPerVisibleSlotPlacedAndScaled) {
    skeleton_.SetSkin("A");
    RecordingDrawTarget target;
    skeleton_.Draw(target, {100.0f, 200.0f}, {10.0f, -10.0f});

    // The hat slot has no attachment in the setup pose, so it sends no mesh; body and arm arrive
    // in slot order.
    ASSERT_EQ(target.meshes.size(), 2u);
    EXPECT_EQ(target.meshes[1].region, "a/arm");
    const auto& body = target.meshes[0];
    EXPECT_EQ(body.region, "shared/body");
    EXPECT_EQ(body.indices, std::vector<int>({0, 1, 2, 2, 3, 0}));
    // The 2 x 2 body is centred on its bone at (0, 1): world corners (-1, 0) ... (-1, 2).
    const Vector2 positions[] = {{90, 200}, {110, 200}, {110, 180}, {90, 180}};
    // Texture v grows downwards, so the two lower corners, which come first, have v = 1.
    const Vector2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    ASSERT_EQ(body.vertices.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(body.vertices[i].position.x, positions[i].x, kTolerance);
        EXPECT_NEAR(body.vertices[i].position.y, positions[i].y, kTolerance);
        EXPECT_EQ(body.vertices[i].uv, uvs[i]);
    }
}

TEST(SkeletonInstanceConstructionTest, NeedsData) {
    EXPECT_THROW(SkeletonInstance(nullptr), core::ArgumentNullError);
}

}  // namespace
}  // namespace corvalla::platform::skeleton
