#pragma once

#include <string_view>

namespace corvalla::platform::render {

// Log lines of the drawing layer go through SDL's log (category RENDER), so whoever owns the
// game's logger can route them with SDL_LogSetOutputFunction. Messages are passed as data,
// never as a format string.
namespace RenderLog {
void Warning(std::string_view message);
void Error(std::string_view message);
}  // namespace RenderLog

}  // namespace corvalla::platform::render
