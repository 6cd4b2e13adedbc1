/*
 * Converts canvas rectangles to whole target pixels.
 */
#include "platform/ui/DrawContext.h"

#include <cmath>

namespace corvalla::platform::ui {

namespace {

int ToPixel(float value) {
    constexpr float kLimit = 1.0e8f;
    // Rounding a non-finite value has no usable result; NaN takes the negative limit.
    if (!std::isfinite(value)) {
        return value > 0 ? static_cast<int>(kLimit) : -static_cast<int>(kLimit);
    }
    return static_cast<int>(std::lround(std::fmax(-kLimit, std::fmin(kLimit, value))));
}

}  // namespace

// Edges are rounded, not sizes, so rectangles meeting at 10.4 both use pixel edge 10, without gap
// or overlap.
render::PixelRect DrawContext::ToPixels(const render::RectF& canvasRect) const {
    render::RectF target = ToTarget(canvasRect);
    int left = ToPixel(target.x);
    int top = ToPixel(target.y);
    int right = ToPixel(target.x + target.width);
    int bottom = ToPixel(target.y + target.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace corvalla::platform::ui
