#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Vector.h"

namespace corvalla::platform::render {

// An 8-bit-per-channel colour, as stored in images and handed to SDL.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Rgba8&) const = default;

    // Channels are clamped to 0..1 and rounded; NaN counts as 0.
    static std::uint8_t ToByte(float channel) {
        if (!(channel > 0.0f)) {
            return 0;
        }
        return static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
    }
    static Rgba8 FromColor(core::Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    constexpr core::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace corvalla::platform::render
