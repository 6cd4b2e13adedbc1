/*
 * Converts between anchor-based placement and plain rectangles. Compute resolves the fields
 * against a parent rectangle; the other methods read or write the same fields so that Compute
 * yields the wanted corners. Size and position are tied together by the pivot, so a change to one
 * edge has to adjust both sizeDelta and anchoredPosition.
 */
#include "platform/ui/RectTransform.h"

namespace corvalla::platform::ui {

render::RectF RectTransform::Compute(const render::RectF& parent) const {
    core::Vector2 areaMin{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    core::Vector2 areaMax{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    // Anchors (0, 0) to (1, 1) in a 200 by 100 parent at the origin, with sizeDelta (-20, -10), a
    // centred pivot and no offset, give size (180, 90), pivot point (100, 50) and the rectangle
    // {10, 5, 180, 90}.
    core::Vector2 size = areaMax - areaMin + sizeDelta;
    core::Vector2 reference{areaMin.x + (areaMax.x - areaMin.x) * pivot.x,
                            areaMin.y + (areaMax.y - areaMin.y) * pivot.y};
    core::Vector2 pivotPoint = reference + anchoredPosition;
    return {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
}

core::Vector2 RectTransform::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

core::Vector2 RectTransform::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

void RectTransform::SetOffsetMin(core::Vector2 offset) {
    core::Vector2 change = offset - OffsetMin();
    sizeDelta -= change;
    // Moving the pivot by this share holds the upper-right corner still. With pivot 0.5, size 100
    // and position 0, changing the offset from -50 to -40 gives size 90 and position 5, so the
    // other corner stays at 50.
    anchoredPosition += core::Vector2{change.x * (1.0f - pivot.x), change.y * (1.0f - pivot.y)};
}

void RectTransform::SetOffsetMax(core::Vector2 offset) {
    core::Vector2 change = offset - OffsetMax();
    sizeDelta += change;
    anchoredPosition += core::Vector2{change.x * pivot.x, change.y * pivot.y};
}

void RectTransform::PlaceAtTopLeft(const render::RectF& parent, const render::RectF& rect) {
    anchorMin = {0.0f, 1.0f};
    anchorMax = {0.0f, 1.0f};
    sizeDelta = {rect.width, rect.height};
    core::Vector2 corner{parent.x, parent.y + parent.height};
    core::Vector2 pivotPoint{rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
    // The offset runs from the parent's top-left corner to the element's pivot, so y is usually
    // negative: a pivot point at (35, 75) in a parent whose corner is (0, 100) gives (35, -25).
    anchoredPosition = pivotPoint - corner;
}

RectTransform RectTransform::Stretch(float left, float bottom, float right, float top) {
    RectTransform t;
    t.anchorMin = {0.0f, 0.0f};
    t.anchorMax = {1.0f, 1.0f};
    t.sizeDelta = {-(left + right), -(bottom + top)};
    // Half the difference is right only for the default centred pivot. Margins of 10 left and 30
    // right in a parent 200 wide give width 160 centred on 90, which spans 10 to 170.
    t.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    return t;
}

RectTransform RectTransform::At(core::Vector2 anchor, core::Vector2 size, core::Vector2 position) {
    RectTransform t;
    t.anchorMin = anchor;
    t.anchorMax = anchor;
    t.pivot = anchor;
    t.sizeDelta = size;
    t.anchoredPosition = position;
    return t;
}

}  // namespace corvalla::platform::ui
