#pragma once

#include "platform/core/Vector.h"

namespace corvalla::platform::render {

// A rectangle with float coordinates. In render-target and text-layout space x and y name the
// top-left corner (y grows downward); in world space they name the bottom-left corner (y up).
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const RectF&) const = default;
    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr bool Contains(core::Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr bool Overlaps(const RectF& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

}  // namespace corvalla::platform::render
