/*
 * Drives the touch and mouse camera models with scripted input, one frame at a time, and checks
 * how the camera pans and zooms. The main rule under test is that the world point under the
 * finger, the cursor or the midpoint of two fingers stays under it. Tests therefore read that
 * point with WorldAt once the grab has been seen, move the input, and compare the point at the new
 * screen position. The rest checks who owns a gesture: the UI, an open panel, disabled input or a
 * scripted move can each keep it from the camera.
 */
#include <gtest/gtest.h>

#include <vector>

#include "presentation/camera/CameraRig.h"

namespace corvalla::presentation::camera {
namespace {

using platform::core::Vector2;
using platform::engine::Input;
using platform::engine::MouseButton;
using testing::CameraRig;

// The tolerance of 0.001 units is a tenth of a pixel at size 5, enough to absorb float rounding in
// the screen-to-world conversions.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class TouchTest : public ::testing::Test {
protected:
    CameraRig rig{CameraRig::OpenWorld(), CameraRig::DefaultValues(), CameraRig::Model::Touch};
};

TEST_F(TouchTest, OneFingerDragsTheWorldAlongAndItsFirstFrameMovesNothing) {
    rig.Frame([](Input& in) { in.PressTouch(1, {200.0f, 500.0f}); });
    ExpectNear(rig.Position(), {0.0f, 0.0f});
    // Read after the press frame, so it is the world point the finger holds for the rest of the
    // drag.
    const Vector2 grabbed = rig.WorldAt({200.0f, 500.0f});
    // 100 pixels right at size 5 on a 1000-pixel-high view: the camera goes 1 unit left.
    rig.Frame([](Input& in) { in.MoveTouch(1, {300.0f, 500.0f}); });
    ExpectNear(rig.Position(), {-1.0f, 0.0f});
    // The drag is judged from the grabbed point and not from the last step: 50 pixels right and
    // 200 up of the start puts the camera at (-0.5, -2).
    rig.Frame([](Input& in) { in.MoveTouch(1, {250.0f, 700.0f}); });
    ExpectNear(rig.WorldAt({250.0f, 700.0f}), grabbed);
}

TEST_F(TouchTest, APinchZoomsAndPansAboutTheFingersMidpoint) {
    // The new size is the old one times the start distance over the end distance, held to the
    // range 1 to 10. From 200 to 400 pixels gives 5 x 200 / 400 = 2.5; from 400 to 100 gives 20,
    // which stops at 10; from 100 to 1000 gives 0.5, which stops at 1. A distance of zero at
    // either end gives no usable ratio, so the size stays at 5 while the pan still applies.
    struct Case {
        const char* name;
        Vector2 start0, start1, end0, end1;
        float expectedSize;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"spread from 200 to 400 pixels halves the size", {150, 500}, {350, 500}, {50, 500}, {450, 500}, 2.5f},
        {"pinched to a quarter stops at the widest zoom", {50, 500}, {450, 500}, {200, 500}, {300, 500}, 10.0f},
        {"spread tenfold stops at the closest zoom", {250, 450}, {250, 550}, {250, 0}, {250, 1000}, 1.0f},
        {"spread and moved up together", {200, 400}, {300, 400}, {150, 600}, {350, 600}, 2.5f},
        {"fingers that coincide change no zoom", {250, 500}, {250, 500}, {250, 600}, {250, 600}, 5.0f},
        {"fingers brought together change no zoom", {200, 500}, {300, 500}, {260, 500}, {260, 500}, 5.0f},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig pinch(CameraRig::OpenWorld(), CameraRig::DefaultValues(), CameraRig::Model::Touch);
        // Both fingers land in one frame, which must only start the pinch: the camera is expected
        // to stay where it was.
        pinch.Frame([&](Input& in) {
            in.PressTouch(1, c.start0);
            in.PressTouch(2, c.start1);
        });
        ExpectNear(pinch.Position(), {0.0f, 0.0f});
        const Vector2 underMidpoint = pinch.WorldAt((c.start0 + c.start1) * 0.5f);
        pinch.Frame([&](Input& in) {
            in.MoveTouch(1, c.end0);
            in.MoveTouch(2, c.end1);
        });
        EXPECT_NEAR(pinch.Size(), c.expectedSize, 1e-4f);
        // Holds for the clamped cases too, so the pan has to be worked out with the size that was
        // really applied, not the one the fingers asked for.
        ExpectNear(pinch.WorldAt((c.end0 + c.end1) * 0.5f), underMidpoint);
    }
}

// Each change in the set of fingers must start the gesture anew from the current positions.
// Measuring from the old ones would move the camera by the gap between fingers, here 300 by 800
// pixels or 3 by 8 units.
TEST_F(TouchTest, ChangingFingersNeverJumpsAndAThirdFingerIsIgnored) {
    rig.Frame([](Input& in) { in.PressTouch(1, {100.0f, 100.0f}); });
    rig.Frame([](Input& in) { in.PressTouch(2, {400.0f, 900.0f}); });
    rig.Frame([](Input& in) { in.PressTouch(3, {10.0f, 10.0f}); });
    // The first two fingers hold still, so any pan or zoom after this frame could come only from
    // the third.
    rig.Frame([](Input& in) { in.MoveTouch(3, {490.0f, 990.0f}); });
    ExpectNear(rig.Position(), {0.0f, 0.0f});
    EXPECT_FLOAT_EQ(rig.Size(), 5.0f);
    rig.Frame([](Input& in) {
        in.ReleaseTouch(3, {490.0f, 990.0f});
        in.ReleaseTouch(1, {100.0f, 100.0f});
    });
    rig.Frames(2);  // only the second finger is left, far from where the first was
    ExpectNear(rig.Position(), {0.0f, 0.0f});
    const Vector2 grabbed = rig.WorldAt({400.0f, 900.0f});
    rig.Frame([](Input& in) { in.MoveTouch(2, {420.0f, 880.0f}); });
    ExpectNear(rig.WorldAt({420.0f, 880.0f}), grabbed);
}

// Ownership is decided when the gesture begins and is kept while a finger is down. Neither leaving
// the button nor adding a second finger off the UI hands the gesture to the camera.
TEST_F(TouchTest, AGestureThatBeganOnTheUiIsTheUisUntilEveryFingerLifts) {
    rig.Frame([](Input& in) {
        in.PressTouch(1, {250.0f, 100.0f});
        in.SetPointerOverUi(true);
    });
    rig.Frame([](Input& in) { in.MoveTouch(1, {250.0f, 400.0f}); });  // dragged off the button
    rig.Frame([](Input& in) { in.PressTouch(2, {100.0f, 400.0f}); });
    rig.Frame([](Input& in) {
        in.MoveTouch(1, {250.0f, 900.0f});
        in.MoveTouch(2, {100.0f, 900.0f});
    });
    ExpectNear(rig.Position(), {0.0f, 0.0f});
    EXPECT_FLOAT_EQ(rig.Size(), 5.0f);
    rig.Frame([](Input& in) {
        in.ReleaseTouch(1, {250.0f, 900.0f});
        in.ReleaseTouch(2, {100.0f, 900.0f});
    });
    // A frame with no finger down passes before the next press, so that press begins a new
    // gesture, which belongs to the camera.
    rig.Frame();
    rig.Frame([](Input& in) { in.PressTouch(1, {250.0f, 500.0f}); });
    rig.Frame([](Input& in) { in.MoveTouch(1, {250.0f, 600.0f}); });
    ExpectNear(rig.Position(), {0.0f, -1.0f});
}

// Tells apart two ways of holding back a drag. After a panel or disabled input the next handled
// frame is a new start and moves nothing; after a scripted move the drag goes on from the last
// point it handled.
TEST_F(TouchTest, APanelOrSwitchedOffInputEndsTheGestureAndAScriptedMoveOnlyPausesIt) {
    rig.Frame([](Input& in) { in.PressTouch(1, {250.0f, 500.0f}); });
    rig.panels->Open();
    rig.Frame([](Input& in) { in.MoveTouch(1, {250.0f, 600.0f}); });
    ExpectNear(rig.Position(), {0.0f, 0.0f});
    rig.panels->CloseTop();
    rig.Frame([](Input& in) { in.MoveTouch(1, {250.0f, 700.0f}); });  // starts afresh
    ExpectNear(rig.Position(), {0.0f, 0.0f});
    rig.Frame([](Input& in) { in.MoveTouch(1, {250.0f, 800.0f}); });
    ExpectNear(rig.Position(), {0.0f, -1.0f});

    rig.model->SetIsUserInputEnabled(false);
    rig.Frame([](Input& in) { in.MoveTouch(1, {250.0f, 900.0f}); });
    rig.model->SetIsUserInputEnabled(true);
    // The finger comes back to 800, but as a new start, so the camera stays at -1. This is also
    // the last point handled before the scripted move below.
    rig.Frame([](Input& in) { in.MoveTouch(1, {250.0f, 800.0f}); });
    ExpectNear(rig.Position(), {0.0f, -1.0f});

    rig.model->FocusOnInstantly({0.0f, 0.0f, 0.0f}, false, CameraZoomLevel::Default);
    rig.model->SetIsMoving(true);  // a scripted move holds the input...
    rig.Frame([](Input& in) { in.MoveTouch(1, {250.0f, 700.0f}); });
    ExpectNear(rig.Position(), {0.0f, 0.0f});
    rig.model->SetIsMoving(false);  // ...and the drag resumes from its last handled point
    // The finger does not move in this frame, yet the camera does: from the handled 800 down to
    // 700 is 100 pixels, so the camera goes 1 unit up.
    rig.Frame([](Input& in) { in.MoveTouch(1, {250.0f, 700.0f}); });
    ExpectNear(rig.Position(), {0.0f, 1.0f});
}

class MouseTest : public ::testing::Test {
protected:
    CameraRig rig;
};

TEST_F(MouseTest, TheButtonGrabsTheWorldPointUnderTheCursorAndDragsItAlong) {
    // Size 2 shows 4 units over 1000 pixels, or 250 pixels per unit, so a drag that assumed the
    // default zoom would miss. The press at (100, 200) grabs (-0.6, -1.2), and with the cursor at
    // (400, 900) the camera must be at (-1.2, -2.8).
    rig.Place({}, 2.0f);
    rig.Frame([](Input& in) {
        in.MoveMouse({100.0f, 200.0f});
        in.PressMouseButton(MouseButton::Left);
    });
    ExpectNear(rig.Position(), {0.0f, 0.0f});
    const Vector2 grabbed = rig.WorldAt({100.0f, 200.0f});
    for (Vector2 cursor : {Vector2{150.0f, 260.0f}, Vector2{400.0f, 900.0f}, Vector2{20.0f, 30.0f}}) {
        rig.Frame([&](Input& in) { in.MoveMouse(cursor); });
        ExpectNear(rig.WorldAt(cursor), grabbed);
    }
    rig.Frame([](Input& in) { in.MoveMouse({20.0f, 30.0f}); });  // held still: no drift
    ExpectNear(rig.WorldAt({20.0f, 30.0f}), grabbed);
    const Vector2 released = rig.Position();
    // The cursor jumps in the same frame as the release, and that last jump must not be added to
    // the drag.
    rig.Frame([](Input& in) {
        in.ReleaseMouseButton(MouseButton::Left);
        in.MoveMouse({300.0f, 300.0f});
    });
    ExpectNear(rig.Position(), released);
}

// The press decides who owns the drag, as with touch: moving off the UI with the button still down
// must not start one.
TEST_F(MouseTest, APressOnTheUiDoesNotDragEvenOnceTheCursorLeavesIt) {
    rig.Frame([](Input& in) {
        in.MoveMouse({250.0f, 50.0f});
        in.PressMouseButton(MouseButton::Left);
        in.SetPointerOverUi(true);
    });
    rig.Frame([](Input& in) { in.MoveMouse({250.0f, 500.0f}); });
    rig.Frame([](Input& in) { in.MoveMouse({100.0f, 800.0f}); });
    ExpectNear(rig.Position(), {0.0f, 0.0f});
}

TEST_F(MouseTest, TheWheelZoomsAboutTheCursorWithinTheZoomRange) {
    struct Case {
        float notches;
        float expectedSize;
    };
    // Size 5, one unit of size per notch; the range is 1 to 10.
    for (const Case& c : std::vector<Case>{{1.0f, 4.0f}, {-2.5f, 7.5f}, {9.0f, 1.0f}, {-9.0f, 10.0f}}) {
        SCOPED_TRACE(c.notches);
        CameraRig wheel;
        const Vector2 cursor{400.0f, 150.0f};
        // With the cursor at (400, 150) this is (1.5, -3.5). One notch in takes the size to 4,
        // where the cursor is only (1.2, -2.8) from the centre, so the camera has to move to (0.3,
        // -0.7) to keep the point in place.
        const Vector2 pointed = wheel.WorldAt(cursor);
        wheel.Frame([&](Input& in) {
            in.MoveMouse(cursor);
            in.Scroll({0.0f, c.notches});
        });
        EXPECT_NEAR(wheel.Size(), c.expectedSize, 1e-4f);
        ExpectNear(wheel.WorldAt(cursor), pointed);
    }
    rig.Frame([](Input& in) {
        in.MoveMouse({250.0f, 50.0f});
        in.SetPointerOverUi(true);  // scrolling a list on the UI
        in.Scroll({0.0f, 3.0f});
    });
    EXPECT_FLOAT_EQ(rig.Size(), 5.0f);
}

// Runs on the mouse model, which has to handle touches as well as the button and the wheel.
TEST_F(MouseTest, FingersOnADesktopTouchScreenDragAsOnAPhone) {
    rig.Frame([](Input& in) { in.PressTouch(1, {250.0f, 500.0f}); });
    rig.Frame([](Input& in) { in.MoveTouch(1, {350.0f, 500.0f}); });
    ExpectNear(rig.Position(), {-1.0f, 0.0f});
}

}  // namespace
}  // namespace corvalla::presentation::camera
