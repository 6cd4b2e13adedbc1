#pragma once

#include <algorithm>

namespace corvalla::platform::render {

// A rectangle of whole pixels; x and y name its top-left corner in image or render-target
// pixels (y grows downward, as in SDL and image files).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(int px, int py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    static constexpr PixelRect Intersect(PixelRect a, PixelRect b) {
        int left = std::max(a.x, b.x);
        int top = std::max(a.y, b.y);
        int right = std::min(a.x + a.width, b.x + b.width);
        int bottom = std::min(a.y + a.height, b.y + b.height);
        return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
};

}  // namespace corvalla::platform::render
