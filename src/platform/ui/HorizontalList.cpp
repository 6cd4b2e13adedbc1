/*
 * Lays out a row in two steps of the layout pass: before the list's own rectangle is resolved it
 * may set its width from its children, and once the rectangle is known it places the children
 * inside it. Both steps skip inactive children and treat negative widths as zero, and they must
 * keep agreeing on this or the fitted width would not match the row. Setters only store a value
 * and mark the layout dirty.
 */
#include "platform/ui/HorizontalList.h"

#include <algorithm>

namespace corvalla::platform::ui {

void HorizontalList::SetPadding(const Padding& padding) {
    padding_ = padding;
    MarkLayoutDirty();
}

void HorizontalList::SetSpacing(float spacing) {
    spacing_ = spacing;
    MarkLayoutDirty();
}

void HorizontalList::SetControlChildHeight(bool control) {
    controlChildHeight_ = control;
    MarkLayoutDirty();
}

void HorizontalList::SetChildAlignment(render::text::VerticalAlignment alignment) {
    childAlignment_ = alignment;
    MarkLayoutDirty();
}

void HorizontalList::SetFitWidthToContent(bool fit) {
    fitWidth_ = fit;
    MarkLayoutDirty();
}

float HorizontalList::PreferredWidth() const {
    float width = padding_.left + padding_.right;
    int placed = 0;
    for (const auto& child : Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        // The gap is added before each placed child except the first, so inactive children leave
        // no double gap. With padding 10 and 10, spacing 5 and widths 50 and 30, the result is 20
        // + 50 + 35 = 105.
        width += std::max(0.0f, child->Transform().sizeDelta.x) + (placed > 0 ? spacing_ : 0.0f);
        ++placed;
    }
    return width;
}

void HorizontalList::OnBeforeLayout(const render::RectF& parentRect) {
    if (!fitWidth_) {
        return;
    }
    RectTransform& own = DrivenTransform(*this);
    // The size delta is added to the width spanned by the anchors, so that span is taken off.
    // Anchors 0 to 1 in a parent 300 wide with a preferred width of 105 give 105 - 300 = -195.
    float stretch = (own.anchorMax.x - own.anchorMin.x) * parentRect.width;
    own.sizeDelta.x = PreferredWidth() - stretch;
}

void HorizontalList::OnLaidOut() {
    const render::RectF& rect = LaidOutLocalRect();
    float innerHeight = std::max(0.0f, rect.height - padding_.top - padding_.bottom);
    // Y grows upwards here, so Bottom(), which is y plus height, is the upper edge on screen.
    float top = rect.Bottom() - padding_.top;
    float left = rect.x + padding_.left;
    for (const auto& child : Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        RectTransform& t = DrivenTransform(*child);
        float width = std::max(0.0f, t.sizeDelta.x);
        float height = controlChildHeight_ ? innerHeight : std::max(0.0f, t.sizeDelta.y);
        float y = top - height;
        if (!controlChildHeight_) {
            // The child starts at the top and moves down by its share of the room. An inner height
            // of 100 and a child of 40 leave 60, so Middle lowers it by 30. A taller child makes
            // the room negative, and Middle then overflows equally at both ends.
            float room = innerHeight - height;
            if (childAlignment_ == render::text::VerticalAlignment::Middle) {
                y -= room * 0.5f;
            } else if (childAlignment_ == render::text::VerticalAlignment::Bottom) {
                y -= room;
            }
        }
        t.PlaceAtTopLeft(rect, {left, y, width, height});
        left += width + spacing_;
    }
}

}  // namespace corvalla::platform::ui
