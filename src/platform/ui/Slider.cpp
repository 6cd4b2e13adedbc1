/*
 * Turns a pointer position into a value from 0 to 1 and shows that value by moving the anchors of
 * a fill and a handle. A press or drag goes through SetFromPointer to SetValue, which stores the
 * value and asks for a layout. The next layout calls OnLaidOut, which writes the anchors before
 * the children are placed. Both elements are held weakly, so one that has gone away is simply
 * skipped.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace corvalla::platform::ui {

Slider::Slider(std::string name) : UiElement(std::move(name)) {
    SetRaycastTarget(true);
}

void Slider::SetValue(float value) {
    float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    // A drag that stays clamped at one end changes nothing, so it neither publishes nor asks for a
    // layout.
    if (clamped != value_.Value()) {
        value_.SetValue(clamped);
        MarkLayoutDirty();
    }
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    MarkLayoutDirty();
}

void Slider::SetFill(std::shared_ptr<UiElement> fill) {
    fill_ = fill;
    if (fill) {
        // The fill spans exactly its anchors along the slider; across, it keeps its placement.
        RectTransform t = fill->Transform();
        if (Horizontal()) {
            t.anchoredPosition.x = 0.0f;
            t.sizeDelta.x = 0.0f;
        } else {
            t.anchoredPosition.y = 0.0f;
            t.sizeDelta.y = 0.0f;
        }
        fill->SetTransform(t);
    }
    MarkLayoutDirty();
}

void Slider::SetHandle(std::shared_ptr<UiElement> handle) {
    handle_ = handle;
    if (handle) {
        // Unlike the fill, the handle keeps its size along the slider, because it is placed at a
        // point and not stretched.
        RectTransform t = handle->Transform();
        (Horizontal() ? t.anchoredPosition.x : t.anchoredPosition.y) = 0.0f;
        handle->SetTransform(t);
    }
    MarkLayoutDirty();
}

void Slider::OnLaidOut() {
    float v = Value();
    int axis = Horizontal() ? 0 : 1;
    auto along = [axis](core::Vector2& vector) -> float& { return axis == 0 ? vector.x : vector.y; };
    // Only the anchors along the slider are driven.
    if (auto fill = fill_.lock(); fill && fill->IsChildOf(*this)) {
        // DrivenTransform changes the anchors without marking the tree dirty; SetTransform would
        // ask for another layout from inside this one.
        RectTransform& t = DrivenTransform(*fill);
        // At value 0.25 the fill spans 0..0.25, or 0.75..1 when reversed.
        along(t.anchorMin) = Reversed() ? 1.0f - v : 0.0f;
        along(t.anchorMax) = Reversed() ? 1.0f : v;
    }
    if (auto handle = handle_.lock(); handle && handle->IsChildOf(*this)) {
        RectTransform& t = DrivenTransform(*handle);
        float at = Reversed() ? 1.0f - v : v;
        along(t.anchorMin) = at;
        along(t.anchorMax) = at;
    }
}

void Slider::SetFromPointer(const PointerEvent& event) {
    if (!interactable_ || !IsInteractableInHierarchy()) {
        return;
    }
    auto local = ScreenToLocal(event.position);
    render::RectF rect = LocalRect();
    if (!local) {
        return;
    }
    // With rect.x = -100 and a width of 200, a local x of 50 gives 0.75, or 0.25 once reversed. A
    // pointer beyond the ends gives a fraction outside 0..1, which SetValue clamps.
    float fraction = Horizontal() ? (rect.width > 0.0f ? (local->x - rect.x) / rect.width : 0.0f)
                                  : (rect.height > 0.0f ? (local->y - rect.y) / rect.height : 0.0f);
    SetValue(Reversed() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    SetFromPointer(event);
}

}  // namespace corvalla::platform::ui
