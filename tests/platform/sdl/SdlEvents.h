/*
 * Builds filled-in SDL events for the input, window and console tests, which either queue them
 * with Push or hand them over directly. Each event starts zeroed, so a field that is not set reads
 * as 0. The functions are inline because several test sources include them.
 */
#pragma once

#include <SDL.h>

// Small makers of the SDL events the tests push or hand over.
namespace corvalla::platform::sdl::testing {

// The default id stands for an ordinary mouse; pass SDL_TOUCH_MOUSEID for an event that SDL
// derived from a touch.
inline SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

inline SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The whole-step field loses the fraction, so 1.5 becomes 1 and 0.5 becomes 0; preciseY below
    // carries the exact value.
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    return e;
}

// x and y are fractions of the window from 0 to 1, counted from the top left, not pixels.
inline SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

inline SDL_Event Key(Uint32 type, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    return e;
}

inline SDL_Event Window(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    return e;
}

inline SDL_Event OfType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

inline void Push(SDL_Event event) {
    // SDL copies the event into its queue, so the address of a local parameter is enough.
    SDL_PushEvent(&event);
}

}  // namespace corvalla::platform::sdl::testing
