/*
 * Tests the requests made to the camera model itself: placing, focusing, zooming, restoring and
 * following. Some take effect at once and are checked straight after the call; others run as
 * tweens and are checked once enough frames have passed. The tests also watch the published focus
 * requests and the IsMoving value, as other code would. The view is half as wide as it is high, so
 * the half-height equals the size and the half-width is half of it, which most expected positions
 * rest on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/ReactiveProperty.h"
#include "presentation/camera/CameraRig.h"

namespace corvalla::presentation::camera {
namespace {

using platform::core::Vector2;
using platform::core::Vector3;
using testing::CameraRig;

// A target for the camera to follow. Setting the public property notifies its subscribers, so a
// test moves the target without running a frame.
class MovingPosition final : public actors::state::IPositionProvider {
public:
    explicit MovingPosition(Vector3 start) : position(start) {}
    const platform::rx::IReadOnlyReactiveProperty<Vector3>& CurrentPosition() const override {
        return position;
    }
    platform::rx::ReactiveProperty<Vector3> position;
};

void ExpectAt(const CameraRig& rig, Vector2 position, float size) {
    EXPECT_NEAR(rig.Position().x, position.x, 1e-4f);
    EXPECT_NEAR(rig.Position().y, position.y, 1e-4f);
    EXPECT_NEAR(rig.Size(), size, 1e-4f);
}

// Long enough for any move of the rig's configuration (1 s and 0.5 s end delay) to finish.
constexpr int kMoveFrames = 20;

// The centre must keep half a view away from each edge. At size 4 that allows x from 2 to 8 and y
// from 4 to 14, so (-3, 20) becomes (2, 14). At size 10 the view is 20 high in a world of 18, so
// no y satisfies both edges and the middle, 9, is taken.
TEST(GameCameraModelTest, KeepsTheWholeViewInsideTheWorldAndCentresOnAxesWhereTheWorldIsSmaller) {
    // The view is 500 x 1000 pixels: half-height = size, half-width = size / 2.
    const WorldBox world = WorldBox::FromMinMax({0.0f, 0.0f, 0.0f}, {10.0f, 18.0f, 0.0f});
    struct Case {
        WorldBox box;
        float size;
        Vector2 asked;
        Vector2 expected;
    };
    const std::vector<Case> cases = {
        {world, 4.0f, {5.0f, 9.0f}, {5.0f, 9.0f}},        // inside: unchanged
        {world, 4.0f, {-3.0f, 20.0f}, {2.0f, 14.0f}},     // past the left and top edges
        {world, 4.0f, {12.0f, -1.0f}, {8.0f, 4.0f}},      // past the right and bottom edges
        {world, 10.0f, {0.0f, 0.0f}, {5.0f, 9.0f}},       // exactly as wide; taller than the world
        {WorldBox{}, 4.0f, {3.0f, -7.0f}, {0.0f, 0.0f}},  // bounds never set: the origin
    };
    for (const Case& c : cases) {
        CameraRig rig(c.box);
        rig.Place({}, c.size);
        // The z of 99 is there to be ignored: the camera must keep the z of its default position,
        // or it could end up on the wrong side of the world.
        rig.model->SetPositionSafe({c.asked.x, c.asked.y, 99.0f});
        SCOPED_TRACE(::testing::PrintToString(c.asked.x) + ", " + ::testing::PrintToString(c.asked.y));
        ExpectAt(rig, c.expected, c.size);
        const auto visible = rig.renderCamera->VisibleWorldRect();
        // The edges can hold only where the view fits the world's width. The unset box has no
        // width, so this check is skipped for it.
        if (visible.width <= c.box.Size().x) {
            EXPECT_GE(visible.x, c.box.Min().x - 1e-4f);
            EXPECT_LE(visible.x + visible.width, c.box.Max().x + 1e-4f);
        }
        EXPECT_EQ(rig.model->Position().z, -10.0f);  // the camera keeps its own z
    }
}

// The offset is added when the request is made, with the zoom the camera is going to and not the
// one it has. The published target is therefore already the final centre, and listeners need not
// know about the offset.
TEST(GameCameraModelTest, AFocusWithOffsetShowsTheTargetAtTheConfiguredHeightOnceArrived) {
    CameraRig rig;
    std::vector<CameraFocusOptions> published;
    auto sub = rig.model->OnFocusOn().Subscribe([&](const CameraFocusOptions& o) { published.push_back(o); });

    rig.model->FocusOn({3.0f, 4.0f, 0.0f}, true, CameraZoomLevel::Focus);
    ASSERT_EQ(published.size(), 1u);
    // A quarter up the screen at size 4: the centre sits (1 - 2 x 0.25) x 4 = 2 above the target.
    EXPECT_EQ(published[0].target, Vector3(3.0f, 6.0f, 0.0f));
    EXPECT_EQ(published[0].zoom, 4.0f);

    rig.Frames(kMoveFrames);
    ExpectAt(rig, {3.0f, 6.0f}, 4.0f);
    // Turned back into pixels, the target must be centred across and at 250 of the 1000 pixels in
    // height.
    const Vector2 shown = rig.renderCamera->WorldToScreen({3.0f, 4.0f});
    EXPECT_NEAR(shown.x, CameraRig::kWidth * 0.5f, 1e-3f);
    EXPECT_NEAR(shown.y, CameraRig::kHeight * 0.25f, 1e-3f);
    sub->Dispose();
}

// The zoom has to be applied before the position is worked out, since both the offset and the
// clamping depend on the size. With the old size of 5 the first block's offset would be 2.5 and
// the camera would stop at y = 6.5.
TEST(GameCameraModelTest, AnInstantFocusTakesItsZoomFirstAndPlacesAndClampsForIt) {
    {
        CameraRig rig;
        rig.model->FocusOnInstantly({3.0f, 4.0f, 0.0f}, true, CameraZoomLevel::Focus);
        ExpectAt(rig, {3.0f, 6.0f}, 4.0f);  // the offset of size 4, not of the size before
        EXPECT_FALSE(rig.model->IsMoving().Value());
    }
    {
        CameraRig rig(WorldBox::FromMinMax({0.0f, 0.0f, 0.0f}, {10.0f, 18.0f, 0.0f}));
        // At size 9 the centre may lie only from 4.5 to 5.5 across and at 9 in height, so clamping
        // with the old size would turn (1, 2) into (4.5, 9).
        rig.Place({5.0f, 9.0f}, 9.0f);
        rig.model->FocusOnInstantly({1.0f, 2.0f, 0.0f}, false, CameraZoomLevel::Min);
        ExpectAt(rig, {1.0f, 2.0f}, 1.0f);  // clamped with size 1, where (1, 2) is allowed
    }
}

// The history is walked from the newest entry back. After the two focuses it leads to (10, 0) at
// size 4 and then to the start, (0, 0) at size 5, so both the place and the zoom have to be
// remembered.
TEST(GameCameraModelTest, RestoringRetracesTheRememberedFocusesAndNothingElse) {
    CameraRig rig;
    int focusRequests = 0;
    auto sub = rig.model->OnFocusOn().Subscribe([&] { ++focusRequests; });
    rig.model->FocusOn({10.0f, 0.0f, 0.0f}, false, CameraZoomLevel::Focus);
    rig.Frames(kMoveFrames);
    rig.model->FocusOn({20.0f, 0.0f, 0.0f}, false, CameraZoomLevel::Min);
    rig.Frames(kMoveFrames);
    ExpectAt(rig, {20.0f, 0.0f}, 1.0f);

    rig.model->TryRestoreLastFocus();
    rig.Frames(kMoveFrames);
    ExpectAt(rig, {10.0f, 0.0f}, 4.0f);
    rig.model->TryRestoreLastFocus();
    rig.Frames(kMoveFrames);
    ExpectAt(rig, {0.0f, 0.0f}, 5.0f);
    // Two focuses and two restores: a restore is published like any other focus, but must not be
    // remembered as one, or restoring would never run out.
    EXPECT_EQ(focusRequests, 4);

    rig.model->TryRestoreLastFocus();  // nothing left
    EXPECT_EQ(focusRequests, 4);

    rig.model->FocusOnNonRestorable({1.0f, 1.0f, 0.0f}, false, CameraZoomLevel::Focus);
    EXPECT_EQ(rig.model->FocusHistorySize(), 0u);
    // Leaves something in the history, so that the zero below shows that switching restore off
    // also clears what was there.
    rig.model->FocusOn({1.0f, 1.0f, 0.0f}, false, CameraZoomLevel::Focus);
    rig.model->SetIsFocusRestoreEnabled(false);  // forgets, and remembers nothing more
    rig.model->FocusOn({2.0f, 2.0f, 0.0f}, false, CameraZoomLevel::Focus);
    EXPECT_EQ(rig.model->FocusHistorySize(), 0u);
    sub->Dispose();
}

// IsMoving has to stay true without a break while moves overlap. The replaced focus must not
// report an end, nor may the zoom that finishes after 1 s while the focus still waits until 1.5 s.
// Either would add an extra false to the recorded list.
TEST(GameCameraModelTest, MovingLastsFromTheRequestUntilTheLastMoveHasEndedItsDelay) {
    CameraRig rig;
    std::vector<bool> moving;
    auto sub = rig.model->IsMoving().Subscribe([&](bool value) { moving.push_back(value); });

    rig.model->FocusOn({10.0f, 0.0f, 0.0f}, false, CameraZoomLevel::Focus);
    rig.Frames(5);  // half-way: a second focus replaces the first
    rig.model->FocusOn({0.0f, 10.0f, 0.0f}, false, CameraZoomLevel::Default);
    rig.model->ZoomTo(CameraZoomLevel::Max);  // a zoom alongside, ending before the focus's delay
    rig.Frames(14);                           // 1.4 s: the second focus waits its end delay
    // The leading false is the value held at the time of subscribing, which the property hands to
    // a new subscriber straight away.
    EXPECT_EQ(moving, (std::vector<bool>{false, true}));
    // The delay ends 1.5 s after the second focus. Two frames reach 1.6 s, so rounding in the
    // summed 0.1 s steps cannot leave it just short.
    rig.Frames(2);
    EXPECT_EQ(moving, (std::vector<bool>{false, true, false}));
    sub->Dispose();
}

// The camera is moved from the target's own notifications, which is why positions are checked with
// no frame in between. Following counts as moving for as long as it lasts, so a zoom that finishes
// meanwhile must not clear IsMoving.
TEST(GameCameraModelTest, FollowingTracksThePositionOnlyWhileInputIsOffAndOutlastsAZoom) {
    CameraRig rig;
    auto guest = std::make_shared<MovingPosition>(Vector3(1.0f, 1.0f, 0.0f));

    rig.model->SetPositionProvider(guest);  // the player's input is on: marked moving, not moved
    EXPECT_TRUE(rig.model->IsMoving().Value());
    guest->position.SetValue({2.0f, 2.0f, 0.0f});
    ExpectAt(rig, {0.0f, 0.0f}, 5.0f);

    rig.model->SetIsUserInputEnabled(false);
    // Set again now that input is off: the camera goes to the target's current position at once,
    // without waiting for it to change.
    rig.model->SetPositionProvider(guest);
    ExpectAt(rig, {2.0f, 2.0f}, 5.0f);
    rig.model->ZoomTo(CameraZoomLevel::Max);
    rig.Frames(kMoveFrames);
    EXPECT_TRUE(rig.model->IsMoving().Value());
    guest->position.SetValue({3.0f, 4.0f, 0.0f});
    ExpectAt(rig, {3.0f, 4.0f}, 10.0f);

    rig.model->TryRestoreLastFocus();  // nothing remembered: following goes on
    guest->position.SetValue({4.0f, 4.0f, 0.0f});
    ExpectAt(rig, {4.0f, 4.0f}, 10.0f);

    rig.model->FocusOnInstantly({0.0f, 0.0f, 0.0f}, false, CameraZoomLevel::Default);  // ends following
    EXPECT_FALSE(rig.model->IsMoving().Value());
    guest->position.SetValue({5.0f, 5.0f, 0.0f});
    ExpectAt(rig, {0.0f, 0.0f}, 5.0f);
}

// The position has to be corrected during the zoom and not just at its end. From (1, 2) at size 2
// the view already touches the left and bottom edges; by size 6 the centre must have reached at
// least x = 3. The height is not checked each frame, since at size 10 the view is taller than the
// world.
TEST(GameCameraModelTest, ALevelZoomKeepsTheViewInsideTheWorldAsItWidens) {
    const WorldBox world = WorldBox::FromMinMax({0.0f, 0.0f, 0.0f}, {10.0f, 18.0f, 0.0f});
    CameraRig rig(world);
    rig.Place({}, 2.0f);
    rig.model->SetPositionSafe({1.0f, 2.0f, 0.0f});  // the bottom-left corner
    rig.model->ZoomTo(CameraZoomLevel::Max);
    for (int frame = 0; frame < kMoveFrames; ++frame) {
        rig.Frame();
        const auto visible = rig.renderCamera->VisibleWorldRect();
        EXPECT_GE(visible.x, -1e-4f);
        EXPECT_LE(visible.x + visible.width, 10.0f + 1e-4f);
    }
    ExpectAt(rig, {5.0f, 9.0f}, 10.0f);
}

TEST(GameCameraModelTest, AnUnknownZoomLevelIsRefusedNamingIt) {
    CameraRig rig;
    const auto unknown = static_cast<CameraZoomLevel>(7);
    for (auto request : std::vector<std::function<void()>>{
             [&] { rig.model->FocusOn({}, false, unknown); },
             [&] { rig.model->FocusOnInstantly({}, false, unknown); },
             [&] { rig.model->ZoomTo(unknown); },
         }) {
        // Each request has its own try, so one that throws does not keep the others from being
        // checked.
        try {
            request();
            ADD_FAILURE() << "accepted";
        } catch (const platform::core::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "zoomLevel");
        }
    }
}

}  // namespace
}  // namespace corvalla::presentation::camera
