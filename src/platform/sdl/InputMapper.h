#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/Input.h"
#include "platform/sdl/ScreenMetrics.h"

namespace corvalla::platform::sdl {

// Turns SDL's mouse, wheel, finger and key events into the engine's Input, with positions in
// screen pixels from the bottom-left.
// Each device speaks for itself: the mouse events SDL makes up from touches, and the touches it
// makes up from the mouse, are dropped, so a tap is never seen twice.
class InputMapper {
public:
    explicit InputMapper(std::shared_ptr<engine::Input> input);

    // True when the event was an input event (used or deliberately dropped).
    bool Handle(const SDL_Event& event, const ScreenMetrics& metrics);

    static std::optional<engine::Key> KeyFor(SDL_Scancode scancode);
    static std::optional<engine::MouseButton> ButtonFor(Uint8 sdlButton);
    // One number per finger of every touch device.
    static std::int64_t TouchSourceId(SDL_TouchID device, SDL_FingerID finger);

private:
    void HandleFinger(const SDL_TouchFingerEvent& finger, const ScreenMetrics& metrics);
    void HandleWheel(const SDL_MouseWheelEvent& wheel);

    std::shared_ptr<engine::Input> input_;
};

}  // namespace corvalla::platform::sdl
