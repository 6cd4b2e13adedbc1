/*
 * Translates SDL mouse, wheel, finger and key events into calls on one shared Input. Handle
 * dispatches on the event type and, for pointer events, uses the caller's ScreenMetrics to turn
 * SDL's top-left coordinates into bottom-left pixels. Events SDL synthesises from another device
 * are swallowed here but still reported as handled. The mapper keeps no state between events
 * beyond the Input it feeds.
 */
#include "platform/sdl/InputMapper.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::platform::sdl {

InputMapper::InputMapper(std::shared_ptr<engine::Input> input) : input_(std::move(input)) {
    if (!input_) {
        throw core::ArgumentNullError("input");
    }
}

// Scancodes name physical key positions, so the mapping does not change with the keyboard layout.
// Keys without an engine counterpart give nullopt, which Handle skips.
std::optional<engine::Key> InputMapper::KeyFor(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:  // a phone's back button
            return engine::Key::Escape;
        case SDL_SCANCODE_F1:
            return engine::Key::F1;
        case SDL_SCANCODE_F11:
            return engine::Key::F11;
        case SDL_SCANCODE_GRAVE:  // the key left of 1, whatever the layout prints on it
            return engine::Key::Backquote;
        default:
            return std::nullopt;
    }
}

std::optional<engine::MouseButton> InputMapper::ButtonFor(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return engine::MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return engine::MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return engine::MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

// For one device the mixed-in value is constant and XOR is reversible, so two different fingers of
// that device cannot share an id. Unsigned arithmetic makes the multiplication wrap instead of
// overflowing.
std::int64_t InputMapper::TouchSourceId(SDL_TouchID device, SDL_FingerID finger) {
    // Finger ids are small per device; device ids are spread out. Mixing the device into the
    // high bits keeps two devices' first fingers apart.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(finger) ^
                                     (static_cast<std::uint64_t>(device) * 0x9E3779B97F4A7C15ull));
}

bool InputMapper::Handle(const SDL_Event& event, const ScreenMetrics& metrics) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                // With a 540x960 window on 1080x1920 pixels, the point (10, 20) becomes (20,
                // 1880).
                input_->MoveMouse(metrics.WindowPointToScreen(static_cast<float>(event.motion.x),
                                                              static_cast<float>(event.motion.y)));
            }
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            // The pointer moves before the button changes, so a press lands where the event
            // happened even if no motion event came first. Buttons that ButtonFor does not know
            // still move it.
            input_->MoveMouse(metrics.WindowPointToScreen(static_cast<float>(event.button.x),
                                                          static_cast<float>(event.button.y)));
            if (auto button = ButtonFor(event.button.button)) {
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    input_->PressMouseButton(*button);
                } else {
                    input_->ReleaseMouseButton(*button);
                }
            }
            return true;
        }
        case SDL_MOUSEWHEEL:
            HandleWheel(event.wheel);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, metrics);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = KeyFor(event.key.keysym.scancode)) {
                if (event.type == SDL_KEYDOWN) {
                    input_->PressKey(*key);  // repeats of a held key are no new press
                } else {
                    input_->ReleaseKey(*key);
                }
            }
            // Unmapped keys count as input events too, so the result says what kind of event it
            // was, not whether Input changed.
            return true;
        default:
            return false;
    }
}

void InputMapper::HandleWheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID) {
        return;
    }
#if SDL_VERSION_ATLEAST(2, 0, 18)
    core::Vector2 notches{wheel.preciseX, wheel.preciseY};
#else
    core::Vector2 notches{static_cast<float>(wheel.x), static_cast<float>(wheel.y)};
#endif
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        notches = -notches;  // "natural" scrolling: report the physical direction
    }
    input_->Scroll(notches);
}

void InputMapper::HandleFinger(const SDL_TouchFingerEvent& finger, const ScreenMetrics& metrics) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    const std::int64_t source = TouchSourceId(finger.touchId, finger.fingerId);
    // A finger at (0.25, 0.25) on a 400x800 pixel screen lands at (100, 600).
    const core::Vector2 position = metrics.NormalisedToScreen(finger.x, finger.y);
    switch (finger.type) {
        case SDL_FINGERDOWN:
            input_->PressTouch(source, position);
            break;
        case SDL_FINGERMOTION:
            input_->MoveTouch(source, position);
            break;
        // Handle passes on just three finger types, so what remains here is SDL_FINGERUP.
        default:
            input_->ReleaseTouch(source, position);
            break;
    }
}

}  // namespace corvalla::platform::sdl
