#pragma once

#include <SDL.h>

namespace corvalla::platform::render {

// How a draw combines with what is already in the frame.
enum class BlendMode : int {
    Alpha = 0,     // ordinary transparency
    Additive = 1,  // adds light: glows, flashes, lamps at night
    Multiply = 2,  // darkens or tints what is below: the day/night overlay, shadows
    Opaque = 3,    // overwrites, alpha ignored
};

namespace BlendModeExtensions {
// Multiply weighs by the source alpha, so a half-transparent tint darkens only half as much.
constexpr SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
        default:
            return SDL_BLENDMODE_BLEND;
    }
}
}  // namespace BlendModeExtensions

}  // namespace corvalla::platform::render
