/*
 * Builds one component card as a button that carries its icon, level strip and unlock marker, then
 * changes only sprites and colours on it.
 */
#include "presentation/area_management/views/ComponentItemView.h"

#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::area_management::views {

using platform::ui::RectTransform;

ComponentItemView::ComponentItemView(platform::ui::UiElement& parent,
                                     std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets,
                                     int componentId)
    : widgets_(std::move(widgets)) {
    // No offset is given: the card starts at the parent's top left corner and the owning tab moves
    // it to its grid slot.
    select_ = widgets_->AddButton(parent, "Component" + std::to_string(componentId),
                                  RectTransform::At({0.0f, 1.0f}, {kWidth, kHeight}), "panel/card");
    icon_ = widgets_->AddImage(*select_, "Icon",
                               RectTransform::At({0.5f, 1.0f}, {120.0f, 120.0f}, {0.0f, -8.0f}));
    icon_->SetPreserveAspect(true);
    levelBackground_ = widgets_->AddImage(
        *select_, "LevelBackground", RectTransform::At({0.5f, 0.0f}, {kWidth - 16.0f, 50.0f}, {0.0f, 8.0f}),
        "hud/pill");
    level_ = widgets_->AddLabel(*levelBackground_, "Level", RectTransform::Stretch(4.0f, 2.0f, 4.0f, 2.0f),
                                26.0f, platform::core::Color::White(), true);
    // The positive offset of 6 pushes the marker slightly out over the card's top right corner.
    unlock_ = widgets_->AddImage(
        *select_, "Unlock", RectTransform::At({1.0f, 1.0f}, {48.0f, 48.0f}, {6.0f, 6.0f}), "hud/alertBadge");
    // Both the marker and the card start off; SetCanUnlock and Show turn them on independently.
    unlock_->SetActive(false);
    select_->SetActive(false);
}

void ComponentItemView::SetIcon(const std::string& spriteName) {
    icon_->SetSprite(widgets_->Sprite(spriteName));
}

void ComponentItemView::UpdateColors(platform::core::Color background, platform::core::Color icon) {
    // The level strip keeps its own colour, set through SetLevelBackgroundColor.
    select_->SetColor(background);
    icon_->SetColor(icon);
}

}  // namespace corvalla::presentation::area_management::views
