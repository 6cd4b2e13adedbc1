/*
 * Builds the cover's canvas and image in code and switches them on and off for the fade. The
 * canvas belongs to the UI system, so it is shown, hidden and removed separately from the scene
 * object.
 */
#include "shell/services/scenes/views/ScreenTransitionView.h"

#include <utility>

#include "foundation/extensions/ColorExtensions.h"
#include "platform/core/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace corvalla::shell::services::scenes::views {

ScreenTransitionView::ScreenTransitionView(std::shared_ptr<platform::ui::UiSystem> ui) : ui_(std::move(ui)) {
    if (!ui_) {
        throw platform::core::ArgumentNullError("ui");
    }
    canvas_ = ui_->CreateScreenCanvas("ScreenTransition", kSortOrder);
    image_ = canvas_->CreateChild<platform::ui::Image>("FadingImage");
    image_->SetTransform(platform::ui::RectTransform::Stretch());
    image_->SetColor(platform::core::Color::Clear());
    canvas_->SetActive(false);
}

void ScreenTransitionView::SetAlpha(float alpha) {
    // Replaces only the alpha, keeping the image's other colour channels.
    image_->SetColor(foundation::extensions::ColorExtensions::WithAlpha(image_->GetColor(), alpha));
}

void ScreenTransitionView::SetVisible(bool visible) {
    canvas_->SetActive(visible);
    // There may be no scene object yet, in which case only the canvas is switched.
    if (auto object = GetSceneObject()) {
        object->SetActive(visible);
    }
}

void ScreenTransitionView::OnAttached() {
    // The constructor could hide only the canvas.
    SetVisible(false);
}

void ScreenTransitionView::OnDestroy() {
    ui_->RemoveCanvas(*canvas_);
}

}  // namespace corvalla::shell::services::scenes::views
