/*
 * Turns the backend's stream of press, move and release calls into a state that holds still for
 * readers until the next BeginFrame. Touch calls find their record through FindLive, and releases
 * and cancels share Finish, which postpones the end of a touch that began in the same frame.
 * Buttons and keys share Press and Release, which set per-frame flags beside the held state.
 * BeginFrame clears those flags, moves the reference points for deltas and delivers the postponed
 * ends, so it must run before the frame's write calls.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <string>

#include "platform/core/Errors.h"

namespace corvalla::platform::engine {

namespace {

// Serves both the const readers and the writers. A negative enum value wraps to a huge index in
// the cast, so the one comparison refuses both ends.
template <class Array, class Enum>
auto& Slot(Array& states, Enum value, const char* paramName) {
    const auto index = static_cast<std::size_t>(value);
    if (index >= states.size()) {
        throw core::ArgumentOutOfRangeError(paramName, "Unknown " + std::string(paramName));
    }
    return states[index];
}

}  // namespace

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw core::ArgumentOutOfRangeError("index", "There are " + std::to_string(TouchCount()) +
                                                         " touches, no touch " + std::to_string(index));
    }
    return touches_[static_cast<std::size_t>(index)].touch;
}

std::vector<Touch> Input::Touches() const {
    std::vector<Touch> touches;
    touches.reserve(touches_.size());
    for (const TouchRecord& record : touches_) {
        touches.push_back(record.touch);
    }
    return touches;
}

bool Input::IsMouseButtonHeld(MouseButton button) const {
    return Slot(buttons_, button, "button").held;
}

bool Input::WasMouseButtonPressed(MouseButton button) const {
    return Slot(buttons_, button, "button").pressed;
}

bool Input::WasMouseButtonReleased(MouseButton button) const {
    return Slot(buttons_, button, "button").released;
}

bool Input::IsKeyHeld(Key key) const {
    return Slot(keys_, key, "key").held;
}

bool Input::WasKeyPressed(Key key) const {
    return Slot(keys_, key, "key").pressed;
}

void Input::BeginFrame() {
    // Finished touches stayed readable for the frame they ended in and go now. This must precede
    // the loop below, which marks postponed ends as finished; those still have to last this frame.
    std::erase_if(touches_,
                  [](const TouchRecord& r) { return TouchPhaseExtensions::IsFinished(r.touch.phase); });
    for (TouchRecord& record : touches_) {
        Touch& touch = record.touch;
        record.frameStart = touch.position;
        touch.deltaPosition = {};
        touch.phase = TouchPhase::Stationary;
        // A touch pressed at (10, 10) and released at (14, 10) within one frame was Began at (10,
        // 10) then; here it becomes Ended at (14, 10) with a delta of (4, 0).
        if (record.pendingEnd) {
            touch.phase = *record.pendingEnd;
            if (record.pendingPosition) {
                touch.position = *record.pendingPosition;
                touch.deltaPosition = touch.position - record.frameStart;
            }
            record.pendingEnd.reset();
            record.pendingPosition.reset();
        }
    }
    for (ButtonState& state : buttons_) {
        state.pressed = false;
        state.released = false;
    }
    for (ButtonState& state : keys_) {
        state.pressed = false;
        state.released = false;
    }
    mouseFrameStart_ = mousePosition_;
    scrollDelta_ = {};
    pointerOverUi_ = false;
}

// A touch with a postponed end no longer counts as live, so the same sourceId can be pressed again
// in that frame and gets a record of its own.
Input::TouchRecord* Input::FindLive(std::int64_t sourceId) {
    for (TouchRecord& record : touches_) {
        if (record.sourceId == sourceId && !TouchPhaseExtensions::IsFinished(record.touch.phase) &&
            !record.pendingEnd) {
            return &record;
        }
    }
    return nullptr;
}

// The lowest id no record uses: with 0 and 2 taken it returns 1. Finished touches still listed
// keep their ids taken, so two touches in the list never share one.
int Input::FreeFingerId() const {
    int id = 0;
    while (std::any_of(touches_.begin(), touches_.end(),
                       [id](const TouchRecord& r) { return r.touch.fingerId == id; })) {
        ++id;
    }
    return id;
}

void Input::PressTouch(std::int64_t sourceId, core::Vector2 position) {
    if (FindLive(sourceId) != nullptr) {
        MoveTouch(sourceId, position);  // a second press of a finger already down: a move
        return;
    }
    TouchRecord record;
    record.sourceId = sourceId;
    record.touch.fingerId = FreeFingerId();
    record.touch.phase = TouchPhase::Began;
    record.touch.position = position;
    record.touch.pressPosition = position;
    record.frameStart = position;
    touches_.push_back(record);
}

void Input::MoveTouch(std::int64_t sourceId, core::Vector2 position) {
    TouchRecord* record = FindLive(sourceId);
    if (record == nullptr) {
        return;
    }
    Touch& touch = record->touch;
    touch.position = position;
    // The phase stays Began and the delta zero, however far the finger moves in its first frame;
    // pressPosition keeps the original point.
    if (touch.phase == TouchPhase::Began) {
        record->frameStart = position;  // its first delta counts from here
        return;
    }
    // Measured from the start of the frame, not from the previous move: x going 10, 15, 12 within
    // a frame gives 2, and a return to 10 reads as Stationary.
    touch.deltaPosition = position - record->frameStart;
    touch.phase = touch.deltaPosition == core::Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
}

void Input::Finish(std::int64_t sourceId, TouchPhase phase, std::optional<core::Vector2> position) {
    TouchRecord* record = FindLive(sourceId);
    if (record == nullptr) {
        return;
    }
    // Overwriting Began here would hide the press from readers, so the end waits for the next
    // BeginFrame. A cancel brings no position, and the touch then ends where it last was.
    if (record->touch.phase == TouchPhase::Began) {
        record->pendingEnd = phase;
        record->pendingPosition = position;
        return;
    }
    // The move comes before the final phase is set: MoveTouch writes the phase itself and would
    // not find a touch already finished.
    if (position) {
        MoveTouch(sourceId, *position);
    }
    record->touch.phase = phase;
}

void Input::ReleaseTouch(std::int64_t sourceId, core::Vector2 position) {
    Finish(sourceId, TouchPhase::Ended, position);
}

void Input::CancelTouch(std::int64_t sourceId) {
    Finish(sourceId, TouchPhase::Canceled, std::nullopt);
}

void Input::MoveMouse(core::Vector2 position) {
    if (!hasMouse_) {
        mouseFrameStart_ = position;  // the first report is no movement
    }
    hasMouse_ = true;
    mousePosition_ = position;
}

// Does nothing while held, so key repeats never set pressed again. Release leaves pressed alone,
// which is how a quick click reads as both pressed and released.
void Input::Press(ButtonState& state) {
    if (!state.held) {
        state.held = true;
        state.pressed = true;
    }
}

void Input::Release(ButtonState& state) {
    if (state.held) {
        state.held = false;
        state.released = true;
    }
}

void Input::PressMouseButton(MouseButton button) {
    hasMouse_ = true;
    Press(Slot(buttons_, button, "button"));
}

void Input::ReleaseMouseButton(MouseButton button) {
    Release(Slot(buttons_, button, "button"));
}

void Input::Scroll(core::Vector2 notches) {
    hasMouse_ = true;
    scrollDelta_ += notches;
}

void Input::PressKey(Key key) {
    Press(Slot(keys_, key, "key"));
}

void Input::ReleaseKey(Key key) {
    Release(Slot(keys_, key, "key"));
}

void Input::ReleaseAll() {
    std::vector<std::int64_t> live;
    for (const TouchRecord& record : touches_) {
        live.push_back(record.sourceId);
    }
    // Ids of touches already finished or about to finish are harmless here, as CancelTouch ignores
    // them. A touch that began this frame is reported as Canceled only in the next.
    for (std::int64_t sourceId : live) {
        CancelTouch(sourceId);
    }
    for (ButtonState& state : buttons_) {
        Release(state);
    }
    for (ButtonState& state : keys_) {
        Release(state);
    }
}

// Both calls fall in one frame, so readers see Began now and Ended after the next BeginFrame.
void Input::Tap(std::int64_t sourceId, core::Vector2 position) {
    PressTouch(sourceId, position);
    ReleaseTouch(sourceId, position);
}

void Input::Click(core::Vector2 position) {
    MoveMouse(position);
    PressMouseButton(MouseButton::Left);
    ReleaseMouseButton(MouseButton::Left);
}

}  // namespace corvalla::platform::engine
