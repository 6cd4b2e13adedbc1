/*
 * Trims a panel's ordinary rectangle to the safe area on the followed edges. ComputeLocalRect
 * takes the base result, brings the canvas's safe area into the parent's space and moves edges
 * inwards only, so a panel already inside is unchanged.
 */
#include "platform/ui/SafeAreaPanel.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace corvalla::platform::ui {

SafeAreaPanel::SafeAreaPanel(std::string name) : UiElement(std::move(name)) {
    SetTransform(RectTransform::Stretch());
}

void SafeAreaPanel::SetFollowedEdges(const Edges& edges) {
    edges_ = edges;
    MarkLayoutDirty();
}

render::RectF SafeAreaPanel::ComputeLocalRect(const render::RectF& parentRect,
                                              const AxisTransform& parentToCanvas) const {
    render::RectF rect = UiElement::ComputeLocalRect(parentRect, parentToCanvas);
    Canvas* canvas = RootCanvas();
    auto toParent = parentToCanvas.Inverse();
    // Without a canvas or an invertible mapping the safe area cannot be expressed here, so the
    // plain rectangle stands.
    if (canvas == nullptr || !toParent) {
        return rect;
    }
    render::RectF safe = toParent->Apply(canvas->SafeArea());
    float left = edges_.left ? std::max(rect.x, safe.x) : rect.x;
    float right = edges_.right ? std::min(rect.Right(), safe.Right()) : rect.Right();
    float bottom = edges_.bottom ? std::max(rect.y, safe.y) : rect.y;
    float top = edges_.top ? std::min(rect.Bottom(), safe.Bottom()) : rect.Bottom();
    // A panel from 0 to 20 with a safe area starting at 30 would get width -10; it becomes 0.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace corvalla::platform::ui
