#pragma once

namespace corvalla::platform::render {

// How a draw combines with what is already in the frame.
enum class BlendMode : int {
    Alpha = 0,     // ordinary transparency
    Additive = 1,  // adds light: glows, flashes, lamps at night
    Multiply = 2,  // darkens or tints what is below: the day/night overlay, shadows
    Opaque = 3,    // overwrites, alpha ignored
};

}  // namespace corvalla::platform::render
