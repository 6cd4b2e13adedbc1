#pragma once

namespace corvalla::foundation::layout {

// A screen rectangle in pixels. For safe areas x and y name the bottom-left corner (y up); for
// immediate-mode labels they name the top-left corner (y down).
struct LayoutRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float XMin() const { return x; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMin() const { return y; }
    constexpr float YMax() const { return y + height; }

    constexpr bool operator==(const LayoutRect&) const = default;
};

}  // namespace corvalla::foundation::layout
