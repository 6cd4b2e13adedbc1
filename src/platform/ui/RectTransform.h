#pragma once

#include "platform/core/Vector.h"
#include "platform/render/RectF.h"

namespace corvalla::platform::ui {

// Where a UI element sits inside its parent's rectangle. All values are in canvas units with y
// up; rectangles name their bottom-left corner.
//
// The anchors (fractions of the parent's rectangle, (0, 0) its bottom-left, (1, 1) its
// top-right) mark a reference area in the parent. The element's size is that area's size plus
// sizeDelta, so point anchors (min == max) make sizeDelta the plain size and stretched anchors
// make it a grow or shrink. The pivot (fraction of the element's own rectangle) lands
// anchoredPosition away from the point of the reference area found at the same fractions. The
// element scales about its pivot.
struct RectTransform {
    core::Vector2 anchorMin{0.5f, 0.5f};
    core::Vector2 anchorMax{0.5f, 0.5f};
    core::Vector2 pivot{0.5f, 0.5f};
    core::Vector2 anchoredPosition{};
    core::Vector2 sizeDelta{100.0f, 100.0f};
    core::Vector2 localScale{1.0f, 1.0f};

    bool operator==(const RectTransform&) const = default;

    // The element's rectangle in its parent's space, before its own scale.
    render::RectF Compute(const render::RectF& parent) const;
    float ComputeWidth(float parentWidth) const {
        return (anchorMax.x - anchorMin.x) * parentWidth + sizeDelta.x;
    }
    float ComputeHeight(float parentHeight) const {
        return (anchorMax.y - anchorMin.y) * parentHeight + sizeDelta.y;
    }

    // The corners' distances from their anchors: lower-left and upper-right.
    core::Vector2 OffsetMin() const;
    core::Vector2 OffsetMax() const;
    // Move one corner, keeping the other where it is.
    void SetOffsetMin(core::Vector2 offset);
    void SetOffsetMax(core::Vector2 offset);

    // Sets anchors and offsets so the element takes exactly `rect` of a parent rectangle `parent`,
    // anchored at the parent's top-left corner (what layout groups do to the children they place).
    void PlaceAtTopLeft(const render::RectF& parent, const render::RectF& rect);

    // Fills the parent, inset by the given margins.
    static RectTransform Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // A fixed size at one anchor point of the parent, with the pivot at the same fractions of
    // the element (so At({1, 1}, ...) keeps it in the parent's top-right corner).
    static RectTransform At(core::Vector2 anchor, core::Vector2 size, core::Vector2 position = {});
};

}  // namespace corvalla::platform::ui
