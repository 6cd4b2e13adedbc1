#pragma once

#include <optional>
#include <string>

#include "platform/engine/Environment.h"

namespace corvalla::platform::sdl {

// Decides from the environment whether a window could be shown at all, before SDL is asked.
namespace DisplayProbe {

// Why no window can be shown ("neither DISPLAY nor WAYLAND_DISPLAY is set", "SDL_VIDEODRIVER is
// dummy"), or nothing when a display may be there. A video driver named in SDL_VIDEODRIVER other
// than the off-screen ones is trusted (a console or framebuffer driver needs no X or Wayland).
std::optional<std::string> MissingDisplayReason(const engine::Environment& environment);

// SDL's drivers that draw nowhere.
bool IsOffscreenDriver(const std::string& driverName);

}  // namespace DisplayProbe

}  // namespace corvalla::platform::sdl
