/*
 * Feeds presses, moves and releases into Input and checks what a game polling it once per frame
 * would see. BeginFrame separates the frames: it clears the per-frame flags and deltas, ages the
 * touches and drops those that ended in the frame before. Events therefore belong after BeginFrame
 * and ahead of the code that polls, and the last test checks that the engine keeps this order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

namespace corvalla::platform::engine {
namespace {

using core::Vector2;

TEST(InputTest, ATouchGoesThroughItsPhasesFrameByFrame) {
    Input input;
    input.BeginFrame();
    input.PressTouch(7, {10, 20});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2{});

    // No event reports that a finger rests; starting a frame is enough to turn Began into
    // Stationary.
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

    input.BeginFrame();
    input.MoveTouch(7, {15, 20});
    input.MoveTouch(7, {30, 25});  // moves within a frame add up
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // Counted from the position at the start of the frame, (10, 20), to the last report, (30, 25),
    // not from the move in between.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{20, 5}));

    input.BeginFrame();
    // The release brings its own final position, while the press position stays as it was for the
    // whole touch.
    input.ReleaseTouch(7, {31, 25});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{31, 25}));
    EXPECT_EQ(input.GetTouch(0).pressPosition, (Vector2{10, 20}));

    // An ended touch can be seen for exactly one frame, the one in which it was released.
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    input.MoveTouch(7, {40, 40});  // a finger nobody pressed
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, ATapWithinOneFrameIsSeenAsBeganThenEnded) {
    Input input;
    input.BeginFrame();
    // Press and release arrive together, but a touch shows one phase at a time. The end is held
    // back a frame, so code that waits for Began does not miss the tap.
    input.Tap(1, {5, 5});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, FingerIdsAreTheLowestFreeAndTouchesStayOldestFirst) {
    Input input;
    input.BeginFrame();
    input.PressTouch(100, {0, 0});
    input.PressTouch(200, {1, 1});
    // The ids given to PressTouch may be any numbers; finger ids are small ones counted from 0.
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);

    input.BeginFrame();
    input.ReleaseTouch(100, {0, 0});
    input.PressTouch(300, {2, 2});  // the ended finger still holds id 0 in this frame
    EXPECT_EQ(input.GetTouch(2).fingerId, 2);

    // The ended touch is gone, so the touches of 200 and 300 move down to indexes 0 and 1. The new
    // touch reuses finger id 0 but is listed last: index and finger id are different things.
    input.BeginFrame();
    input.PressTouch(400, {3, 3});
    ASSERT_EQ(input.TouchCount(), 3);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{1, 1}));
    EXPECT_EQ(input.GetTouch(2).fingerId, 0);
    EXPECT_THROW(input.GetTouch(3), core::ArgumentOutOfRangeError);
}

TEST(InputTest, MouseButtonsWheelAndPerFrameFlags) {
    Input input;
    input.BeginFrame();
    // No mouse is assumed until the first report about one.
    EXPECT_FALSE(input.HasMouse());
    input.MoveMouse({100, 50});
    EXPECT_EQ(input.MouseDelta(), Vector2{});  // the first report is no movement
    // Unlike a tap, a click sets both flags in the same frame, as pressed, released and held are
    // separate answers.
    input.Click({100, 50});
    input.Scroll({0, 1});
    input.Scroll({0, 0.5f});
    input.SetPointerOverUi(true);
    EXPECT_TRUE(input.WasMouseButtonPressed(MouseButton::Left));
    EXPECT_TRUE(input.WasMouseButtonReleased(MouseButton::Left));
    EXPECT_FALSE(input.IsMouseButtonHeld(MouseButton::Left));
    EXPECT_EQ(input.ScrollDelta(), (Vector2{0, 1.5f}));

    // Flags, scroll and the pointer-over-UI mark last one frame, so the mark has to be set again
    // in each frame where it holds.
    input.BeginFrame();
    EXPECT_FALSE(input.WasMouseButtonPressed(MouseButton::Left));
    EXPECT_EQ(input.ScrollDelta(), Vector2{});
    EXPECT_FALSE(input.IsPointerOverUi());
    input.PressMouseButton(MouseButton::Left);
    input.MoveMouse({110, 40});
    // From (100, 50), the position kept from the frame before, to (110, 40).
    EXPECT_EQ(input.MouseDelta(), (Vector2{10, -10}));

    input.BeginFrame();
    // Held outlives the frame, while the pressed flag belongs only to the frame of the press.
    EXPECT_TRUE(input.IsMouseButtonHeld(MouseButton::Left));
    EXPECT_FALSE(input.WasMouseButtonPressed(MouseButton::Left));
    input.ReleaseMouseButton(MouseButton::Right);  // not held: nothing
    EXPECT_FALSE(input.WasMouseButtonReleased(MouseButton::Right));
}

TEST(InputTest, ReleaseAllCancelsTouchesAndLetsGoOfButtonsAndKeys) {
    Input input;
    input.BeginFrame();
    input.PressTouch(1, {0, 0});
    input.PressMouseButton(MouseButton::Left);
    input.PressKey(Key::Escape);
    input.BeginFrame();
    // Touches end as Canceled, not Ended, so that a game can tell an interruption from a finger
    // lifted on purpose.
    input.ReleaseAll();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.WasMouseButtonReleased(MouseButton::Left));
    EXPECT_FALSE(input.IsKeyHeld(Key::Escape));
    // The key was let go above, so pressing it in the same frame counts as a new press.
    input.PressKey(Key::Escape);
    EXPECT_TRUE(input.WasKeyPressed(Key::Escape));
}

TEST(InputTest, TheEngineStartsTheInputFrameBeforeTheEventPump) {
    Engine engine;
    auto input = engine.Input();
    int frame = 0;
    // Presses in the first frame only. Were the input frame started after this hook, the touch
    // would already be Stationary when the camera hook looks.
    auto pump = engine.AddHook(FrameHook::EventPump, [&] {
        if (++frame == 1) {
            input->PressTouch(1, {3, 4});
        }
    });
    // Starts as a phase the test never expects, so a camera hook that did not run would fail the
    // first check.
    TouchPhase seen = TouchPhase::Canceled;
    auto camera = engine.AddHook(FrameHook::CameraInput, [&] { seen = input->GetTouch(0).phase; });
    engine.RunFrame();
    EXPECT_EQ(seen, TouchPhase::Began);
    engine.RunFrame();
    EXPECT_EQ(seen, TouchPhase::Stationary);
}

}  // namespace
}  // namespace corvalla::platform::engine
