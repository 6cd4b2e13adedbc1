#pragma once

#include <SDL.h>

namespace corvalla::platform::sdl {

// Sees every SDL event before the game does (the debug console).
class IEventInterceptor {
public:
    virtual ~IEventInterceptor() = default;
    // True when the game must not see the event.
    virtual bool Intercept(const SDL_Event& event) = 0;
};

}  // namespace corvalla::platform::sdl
