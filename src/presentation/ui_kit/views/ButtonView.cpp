/*
 * Turns a button's pointer and interactable events into its look. The constructor subscribes to
 * four streams; they end in PlaceCaption, which moves the caption, or SetInteractableVisuals,
 * which recolours image and texts.
 */
#include "presentation/ui_kit/views/ButtonView.h"

#include "platform/core/Errors.h"

namespace corvalla::presentation::ui_kit::views {

ButtonView::ButtonView(Settings settings) : settings_(std::move(settings)) {
    platform::core::RequireNotNull(settings_.button, "button");
    if (settings_.textTransform != nullptr) {
        // Only x is remembered. Release puts the caption at y 0, so it must be laid out to rest
        // there.
        captionX_ = settings_.textTransform->AnchoredPosition().x;
    }
    const auto& button = settings_.button;
    subscriptions_.Add(button->PressedDown().Subscribe([this](const platform::ui::PointerEvent&) {
        if (settings_.button->Interactable() && settings_.textTransform != nullptr) {
            // A caption 40 high sinks to y -4.
            PlaceCaption(-kPressedSpriteOffset * settings_.textTransform->CanvasRect().height);
        }
    }));
    // A press that turns into a drag releases the button too.
    subscriptions_.Add(button->Released().Subscribe([this](const platform::ui::PointerEvent&) { PlaceCaption(0.0f); }));
    subscriptions_.Add(
        button->PointerExited().Subscribe([this](const platform::ui::PointerEvent&) { PlaceCaption(0.0f); }));
    subscriptions_.Add(button->OnInteractableChanged().Subscribe([this](bool on) { SetInteractableVisuals(on); }));
}

ButtonView::~ButtonView() {
    // The callbacks capture this, so they are cut off before the members they use are destroyed.
    subscriptions_.Dispose();
}

void ButtonView::SetInteractableVisuals(bool interactable) {
    // The two flags are independent: image and texts can each keep their colour while the other
    // changes.
    if (settings_.exchangeColors) {
        settings_.button->SetColor(interactable ? settings_.interactableColor : settings_.uninteractableColor);
    }
    if (settings_.exchangeTextColors) {
        for (const auto& text : settings_.texts) {
            if (text != nullptr && !text->IsDestroyed()) {
                text->SetColor(interactable ? settings_.interactableTextColor : settings_.uninteractableTextColor);
            }
        }
    }
}

void ButtonView::PlaceCaption(float y) {
    const auto& caption = settings_.textTransform;
    if (caption != nullptr && !caption->IsDestroyed()) {
        caption->SetAnchoredPosition({captionX_, y});
    }
}

}  // namespace corvalla::presentation::ui_kit::views
