#pragma once

#include <string_view>

namespace corvalla::platform::render {

// Log lines of the drawing layer go to SDL's log (application category, prefixed "[Render] "),
// which writes them to stderr unless the engine routes SDL's log elsewhere with
// SDL_LogSetOutputFunction. Messages are passed as data, never as a format string.
namespace RenderLog {
void Warning(std::string_view message);
void Error(std::string_view message);
}  // namespace RenderLog

}  // namespace corvalla::platform::render
