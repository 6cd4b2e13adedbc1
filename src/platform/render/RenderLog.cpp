#include "platform/render/RenderLog.h"

#include <SDL.h>

#include <string>

namespace corvalla::platform::render {

void RenderLog::Warning(std::string_view message) {
    std::string text(message);
    SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "%s", text.c_str());
}

void RenderLog::Error(std::string_view message) {
    std::string text(message);
    SDL_LogError(SDL_LOG_CATEGORY_RENDER, "%s", text.c_str());
}

}  // namespace corvalla::platform::render
