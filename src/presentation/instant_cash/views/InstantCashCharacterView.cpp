/*
 * Creates a small world canvas with a round button and a video icon, and shows, hides and moves
 * it. The canvas is created through the UI system in the constructor and removed from it in the
 * destructor, so its life matches the view's. It starts hidden and cannot be tapped until
 * SetButtonActive(true).
 */
#include "presentation/instant_cash/views/InstantCashCharacterView.h"

#include "platform/core/Errors.h"
#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::instant_cash::views {

using platform::ui::RectTransform;

namespace {

// Canvas units per world unit, as the areas' world buttons.
constexpr float kWorldUnitsPerCanvasUnit = 1.0f / 100.0f;

}  // namespace

InstantCashCharacterView::InstantCashCharacterView(std::shared_ptr<platform::ui::UiSystem> ui,
                                                   const ui_kit::views::WidgetBuilder& widgets,
                                                   std::shared_ptr<const platform::render::Camera> camera)
    : ui_(platform::core::RequireNotNull(std::move(ui), "ui")) {
    canvas_ = ui_->CreateWorldCanvas("VipGuestButton", std::move(camera));
    canvas_->SetWorldScale(kWorldUnitsPerCanvasUnit);
    // At 1/100 scale the 110-unit canvas is 1.1 world units wide and the 96-unit button 0.96.
    canvas_->SetSizeDelta({110.0f, 110.0f});
    button_ = widgets.AddButton(*canvas_, "OfferButton", RectTransform::At({0.5f, 0.5f}, {96.0f, 96.0f}),
                                "button/round_mustard");
    // Insets of 16 on each side leave the icon 96 - 32 = 64 units square.
    widgets.AddImage(*button_, "Icon", RectTransform::Stretch(16.0f, 16.0f, 16.0f, 16.0f), "icon/video");
    button_->SetInteractable(false);
    canvas_->SetActive(false);
}

// ui_ is held as a shared pointer, so the UI system is still there for this call.
InstantCashCharacterView::~InstantCashCharacterView() {
    ui_->RemoveCanvas(*canvas_);
}

// Only x and y are used; z is dropped. A guest at y = 2 gets its button at y = 2 + 1.35 = 3.35.
void InstantCashCharacterView::SetPosition(const platform::core::Vector3& position) {
    canvas_->SetWorldPosition({position.x, position.y + kRaiseWorldUnits});
}

// Both states change together, so a hidden button is never left interactable.
void InstantCashCharacterView::SetButtonActive(bool active) {
    button_->SetInteractable(active);
    canvas_->SetActive(active);
}

}  // namespace corvalla::presentation::instant_cash::views
