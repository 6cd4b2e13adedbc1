#pragma once

#include "platform/core/Vector.h"

namespace corvalla::platform::sdl {

// The two sizes of the window: SDL's window points, where mouse events arrive, and the
// render target's pixels, where the game works. On a high-density display a point covers
// several pixels. Screen positions are pixels from the bottom-left corner, y up.
struct ScreenMetrics {
    int windowWidth = 1;
    int windowHeight = 1;
    int pixelWidth = 1;
    int pixelHeight = 1;

    // The same size both ways (headless).
    static ScreenMetrics Uniform(int width, int height) { return {width, height, width, height}; }

    // A point in window points (top-left origin, y down) to screen pixels.
    core::Vector2 WindowPointToScreen(float x, float y) const {
        const float scaleX =
            static_cast<float>(pixelWidth) / static_cast<float>(windowWidth > 0 ? windowWidth : 1);
        const float scaleY =
            static_cast<float>(pixelHeight) / static_cast<float>(windowHeight > 0 ? windowHeight : 1);
        return {x * scaleX, static_cast<float>(pixelHeight) - y * scaleY};
    }
    // A point given as fractions 0..1 of the window (SDL's touch positions) to screen pixels.
    core::Vector2 NormalisedToScreen(float x, float y) const {
        return {x * static_cast<float>(pixelWidth), (1.0f - y) * static_cast<float>(pixelHeight)};
    }
    // A movement in window points to a movement in screen pixels (y flipped).
    core::Vector2 WindowDeltaToScreen(float dx, float dy) const {
        return WindowPointToScreen(dx, dy) - WindowPointToScreen(0.0f, 0.0f);
    }
};

}  // namespace corvalla::platform::sdl
