/*
 * Copies text between the desktop clipboard and std::string, releasing SDL's own buffer once its
 * contents have been copied.
 */
#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

namespace corvalla::platform::sdl {

std::string SdlClipboard::GetText() const {
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return {};
    }
    std::string copy(text);
    SDL_free(text);
    return copy;
}

void SdlClipboard::SetText(std::string text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace corvalla::platform::sdl
