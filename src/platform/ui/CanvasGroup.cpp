/*
 * Stores a group's switches, marking layout dirty on change, and folds them into the state handed
 * down the tree.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace corvalla::platform::ui {

void CanvasGroup::SetAlpha(float alpha) {
    // std::clamp would let NaN through, and NaN differs from everything, so each call would mark
    // the layout dirty.
    float clamped = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
    if (clamped != alpha_) {
        alpha_ = clamped;
        MarkLayoutDirty();
    }
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable != interactable_) {
        interactable_ = interactable;
        MarkLayoutDirty();
    }
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (blocks != blocksRaycasts_) {
        blocksRaycasts_ = blocks;
        MarkLayoutDirty();
    }
}

// Groups can only restrict: alphas 0.5 and 0.5 give 0.25, and a switch turned off above stays off.
InheritedState CanvasGroup::ApplyGroup(const InheritedState& inherited) const {
    InheritedState state = inherited;
    state.alpha *= alpha_;
    state.interactable = state.interactable && interactable_;
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts_;
    return state;
}

}  // namespace corvalla::platform::ui
