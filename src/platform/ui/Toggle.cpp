/*
 * Keeps an on/off value, flips it on an interactable click and mirrors it onto the active flag of
 * the checkmark.
 */
#include "platform/ui/Toggle.h"

namespace corvalla::platform::ui {

void Toggle::SetIsOn(bool on) {
    isOn_.SetValue(on);
    ShowCheckmark();
}

void Toggle::SetCheckmark(const std::shared_ptr<UiElement>& checkmark) {
    checkmark_ = checkmark;
    ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // Read before the base call, so nothing that call changes can affect this flip.
    bool flips = IsInteractableNow();
    Button::OnPointerClick(event);
    if (flips) {
        SetIsOn(!IsOn());
    }
}

void Toggle::ShowCheckmark() {
    if (auto checkmark = checkmark_.lock()) {
        checkmark->SetActive(IsOn());
    }
}

}  // namespace corvalla::platform::ui
