/*
 * Prefixes drawing-layer messages and passes them to SDL's log at warning or error priority.
 */
#include "platform/render/RenderLog.h"

#include <SDL.h>

#include <string>

namespace corvalla::platform::render {

namespace {
void Write(SDL_LogPriority priority, std::string_view message) {
    std::string text = "[Render] ";
    // A string_view need not end in a null character; copying it into a string supplies the
    // terminator that "%s" relies on.
    text += message;
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", text.c_str());
}
}  // namespace

void RenderLog::Warning(std::string_view message) {
    Write(SDL_LOG_PRIORITY_WARN, message);
}

void RenderLog::Error(std::string_view message) {
    Write(SDL_LOG_PRIORITY_ERROR, message);
}

}  // namespace corvalla::platform::render
