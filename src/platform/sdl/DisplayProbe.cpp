/*
 * Judges by environment variables alone, without calling SDL. SDL_VIDEODRIVER, when present,
 * settles the answer by itself; DISPLAY and WAYLAND_DISPLAY are asked only without it, and either
 * one is enough.
 */
#include "platform/sdl/DisplayProbe.h"

#include <algorithm>
#include <cctype>

namespace corvalla::platform::sdl::DisplayProbe {

namespace {

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool IsOffscreenDriver(const std::string& driverName) {
    // Case is ignored, so "Dummy" counts as off-screen too.
    const std::string name = Lowercase(driverName);
    return name == "dummy" || name == "offscreen";
}

std::optional<std::string> MissingDisplayReason(const engine::Environment& environment) {
    if (auto driver = environment.Get("SDL_VIDEODRIVER")) {
        if (IsOffscreenDriver(*driver)) {
            return "SDL_VIDEODRIVER is " + *driver;
        }
        return std::nullopt;
    }
    if (environment.Get("DISPLAY") || environment.Get("WAYLAND_DISPLAY")) {
        return std::nullopt;
    }
    return std::string("neither DISPLAY nor WAYLAND_DISPLAY is set");
}

}  // namespace corvalla::platform::sdl::DisplayProbe
