/*
 * Starts SDL's video and event subsystems and gives them back when the holder is destroyed. A
 * holder exists only after a successful start, so each quit matches one init.
 */
#include "platform/sdl/VideoSubsystem.h"

#include <SDL.h>

#include "platform/sdl/DisplayProbe.h"

namespace corvalla::platform::sdl {

std::unique_ptr<VideoSubsystem> VideoSubsystem::Start(bool dummyDriver, std::string& error) {
    if (dummyDriver) {
        // Overrides SDL_VIDEODRIVER from the environment for this start only.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // Reset before the result is checked, so the override does not linger after a failed start
    // either.
    if (dummyDriver) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (result != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<VideoSubsystem>(new VideoSubsystem());
}

VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string VideoSubsystem::DriverName() const {
    const char* name = SDL_GetCurrentVideoDriver();
    // SDL returns null when no video driver is initialised; a std::string cannot be built from
    // that.
    return name != nullptr ? name : "";
}

bool VideoSubsystem::IsOffscreen() const {
    return DisplayProbe::IsOffscreenDriver(DriverName());
}

}  // namespace corvalla::platform::sdl
