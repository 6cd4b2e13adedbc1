#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/engine/Key.h"
#include "platform/engine/MouseButton.h"
#include "platform/engine/Touch.h"

namespace corvalla::platform::engine {

// The player's touches, mouse, wheel and a few keys, as a state per frame.
//
// Read side (features): what happened in the current frame. Positions are screen pixels from
// the bottom-left corner of the render target, y up.
//
// Write side (the window backend, and tests that simulate the player): the Press/Move/Release
// calls below, in the order things happened. The engine calls BeginFrame at the start of every
// frame, before the window backend pumps its events, so the write calls of one frame build that
// frame's state:
// - a touch that begins and ends within one frame is reported as Began in that frame and as
//   Ended (or Canceled) in the next, so no tap is lost;
// - a button pressed and released within one frame reads as pressed and released, not held;
// - moves, releases and cancels of touches nobody pressed are ignored, as are releases of
//   buttons and keys that are not held.
// Main thread only.
class Input {
public:
    // ---- touches
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // Oldest first. Throws ArgumentOutOfRangeError outside 0 .. TouchCount() - 1.
    const Touch& GetTouch(int index) const;
    std::vector<Touch> Touches() const;

    // ---- mouse
    // True once the mouse has reported anything (a touch screen alone never does).
    bool HasMouse() const { return hasMouse_; }
    core::Vector2 MousePosition() const { return mousePosition_; }
    core::Vector2 MouseDelta() const { return mousePosition_ - mouseFrameStart_; }
    bool IsMouseButtonHeld(MouseButton button) const;
    bool WasMouseButtonPressed(MouseButton button) const;   // went down this frame
    bool WasMouseButtonReleased(MouseButton button) const;  // went up this frame
    // Wheel notches this frame (fractions on precise wheels); y above 0 is away from the player.
    core::Vector2 ScrollDelta() const { return scrollDelta_; }

    // ---- keys
    bool IsKeyHeld(Key key) const;
    bool WasKeyPressed(Key key) const;  // went down this frame (key repeats do not count)

    // ---- the UI
    // The UI event system says, during the frame's input phase, that the pointer is over (or
    // pressing) a UI element, so world input (the camera) can leave it alone. Cleared by
    // BeginFrame.
    void SetPointerOverUi(bool overUi) { pointerOverUi_ = overUi; }
    bool IsPointerOverUi() const { return pointerOverUi_; }

    // ---- write side
    // Starts a new frame: finished touches go, pending ends arrive, per-frame flags and deltas
    // reset.
    void BeginFrame();
    // sourceId identifies the finger to the caller (the device's id); the Touch gets its own id.
    void PressTouch(std::int64_t sourceId, core::Vector2 position);
    void MoveTouch(std::int64_t sourceId, core::Vector2 position);
    void ReleaseTouch(std::int64_t sourceId, core::Vector2 position);
    void CancelTouch(std::int64_t sourceId);
    void MoveMouse(core::Vector2 position);
    void PressMouseButton(MouseButton button);
    void ReleaseMouseButton(MouseButton button);
    void Scroll(core::Vector2 notches);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    // The window lost focus: every touch is canceled, every held button and key released.
    void ReleaseAll();

    // Convenience for tests: a touch pressed and released at one point, and a left click.
    void Tap(std::int64_t sourceId, core::Vector2 position);
    void Click(core::Vector2 position);

private:
    struct TouchRecord {
        std::int64_t sourceId = 0;
        Touch touch;
        core::Vector2 frameStart;              // position when the frame began
        std::optional<TouchPhase> pendingEnd;  // finished in the frame it began
        std::optional<core::Vector2> pendingPosition;
    };
    struct ButtonState {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };

    TouchRecord* FindLive(std::int64_t sourceId);
    int FreeFingerId() const;
    void Finish(std::int64_t sourceId, TouchPhase phase, std::optional<core::Vector2> position);
    static void Press(ButtonState& state);
    static void Release(ButtonState& state);

    std::vector<TouchRecord> touches_;
    std::array<ButtonState, MouseButtonExtensions::kCount> buttons_{};
    std::array<ButtonState, KeyExtensions::kCount> keys_{};
    core::Vector2 mousePosition_;
    core::Vector2 mouseFrameStart_;
    core::Vector2 scrollDelta_;
    bool hasMouse_ = false;
    bool pointerOverUi_ = false;
};

}  // namespace corvalla::platform::engine
