/*
 * Measures and places a column of children in two steps of the layout. Before the list's own
 * rectangle is computed, OnBeforeLayout may set its height from PreferredHeight; once the
 * rectangle is known, OnLaidOut places the children in it. Both steps take child heights from
 * ChildHeight, so the measured and the placed column agree, and inactive children take up neither
 * height nor spacing.
 */
#include "platform/ui/VerticalList.h"

#include <algorithm>

namespace corvalla::platform::ui {

void VerticalList::SetPadding(const Padding& padding) {
    padding_ = padding;
    MarkLayoutDirty();
}

void VerticalList::SetSpacing(float spacing) {
    spacing_ = spacing;
    MarkLayoutDirty();
}

void VerticalList::SetControlChildWidth(bool control) {
    controlChildWidth_ = control;
    MarkLayoutDirty();
}

void VerticalList::SetControlChildHeight(bool control) {
    controlChildHeight_ = control;
    MarkLayoutDirty();
}

void VerticalList::SetChildAlignment(render::text::HorizontalAlignment alignment) {
    childAlignment_ = alignment;
    MarkLayoutDirty();
}

void VerticalList::SetFitHeightToContent(bool fit) {
    fitHeight_ = fit;
    MarkLayoutDirty();
}

float VerticalList::ChildHeight(const UiElement& child, float innerWidth) const {
    // A nested list that fits its own height is laid out after this one: ask it directly.
    auto* list = dynamic_cast<const VerticalList*>(&child);
    if (controlChildHeight_ || (list != nullptr && list->fitHeight_)) {
        return std::max(0.0f, child.PreferredHeight(innerWidth));
    }
    return std::max(0.0f, child.Transform().sizeDelta.y);
}

// Spacing is added only between placed children. With padding 10 above and below, spacing 5 and
// three children of height 50, the result is 20 + 150 + 10 = 180.
float VerticalList::PreferredHeight(float width) const {
    float innerWidth = std::max(0.0f, width - padding_.left - padding_.right);
    float height = padding_.top + padding_.bottom;
    int placed = 0;
    for (const auto& child : Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        float childWidth = controlChildWidth_ ? innerWidth : child->Transform().sizeDelta.x;
        height += ChildHeight(*child, childWidth) + (placed > 0 ? spacing_ : 0.0f);
        ++placed;
    }
    return height;
}

void VerticalList::OnBeforeLayout(const render::RectF& parentRect) {
    if (!fitHeight_) {
        return;
    }
    RectTransform& own = DrivenTransform(*this);
    float width = own.ComputeWidth(parentRect.width);
    // The size delta is added to the height the anchors already span, so that part is subtracted.
    // With anchors from 0 to 1 in a parent 400 high, content of 600 needs a delta of 200.
    float stretch = (own.anchorMax.y - own.anchorMin.y) * parentRect.height;
    own.sizeDelta.y = PreferredHeight(width) - stretch;
}

void VerticalList::OnLaidOut() {
    const render::RectF& rect = LaidOutLocalRect();
    float innerWidth = std::max(0.0f, rect.width - padding_.left - padding_.right);
    float top = rect.Bottom() - padding_.top;
    for (const auto& child : Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        RectTransform& t = DrivenTransform(*child);
        float width = controlChildWidth_ ? innerWidth : t.sizeDelta.x;
        float height = ChildHeight(*child, width);
        float x = rect.x + padding_.left;
        if (!controlChildWidth_) {
            // Negative when the child is wider than the inner width: a centred child then sticks
            // out equally on both sides, a right-aligned one on the left.
            float room = innerWidth - width;
            if (childAlignment_ == render::text::HorizontalAlignment::Center) {
                x += room * 0.5f;
            } else if (childAlignment_ == render::text::HorizontalAlignment::Right) {
                x += room;
            }
        }
        // y points up, so a child's rectangle starts at top - height. From a top of 290, a child
        // of 50 sits at y 240, and with spacing 5 the next top is 235.
        t.PlaceAtTopLeft(rect, {x, top - height, width, height});
        top -= height + spacing_;
    }
}

}  // namespace corvalla::platform::ui
