/*
 * Turns a pointer click into a notification on one of two streams, or on neither, and completes
 * both streams when the button is destroyed.
 */
#include "presentation/ui_kit/views/ReactiveButton.h"

namespace corvalla::presentation::ui_kit::views {

void ReactiveButton::SetInteractable(bool interactable) {
    Button::SetInteractable(interactable);
}

void ReactiveButton::OnPointerClick(const platform::ui::PointerEvent& event) {
    // Both states are read before the base handles the click, so a handler that disables the
    // button there cannot change which stream fires.
    bool ownFlag = Button::Interactable();
    bool interactableNow = IsInteractableNow();
    Button::OnPointerClick(event);
    if (interactableNow) {
        clicked_.OnNext(platform::rx::Unit{});
    } else if (!ownFlag) {
        inactiveClicked_.OnNext(platform::rx::Unit{});
    }
}

const platform::render::Sprite* ReactiveButton::DrawSprite() const {
    if (!Button::Interactable() && inactiveSprite_ != nullptr) {
        return inactiveSprite_;
    }
    return Button::DrawSprite();
}

void ReactiveButton::OnDestroy() {
    Button::OnDestroy();
    clicked_.OnCompleted();
    inactiveClicked_.OnCompleted();
}

}  // namespace corvalla::presentation::ui_kit::views
