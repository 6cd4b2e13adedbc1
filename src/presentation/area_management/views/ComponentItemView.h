/*
 * Wraps the widgets of one component card behind simple setters; it holds no component state of
 * its own, so whoever fills the card decides what it shows.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "presentation/components/IComponentItemView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::area_management::views {

// One component's card in the upgrades tab: a tappable background with the icon, the level on
// its coloured strip and the unlock marker.
class ComponentItemView final : public components::IComponentItemView {
public:
    // AreaUpgradesTabView computes its grid steps and container height from these sizes, so
    // changing them moves the cards.
    static constexpr float kWidth = 160.0f;
    static constexpr float kHeight = 190.0f;

    // The id goes only into the element's name, as in Component3; the position comes from the
    // caller.
    ComponentItemView(platform::ui::UiElement& parent,
                      std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets, int componentId);

    // The same object as Button, seen through the button interface.
    std::shared_ptr<ui_kit::IButton> SelectButton() const override { return select_; }
    void SetIcon(const std::string& spriteName) override;
    void SetLevelBackgroundColor(platform::core::Color color) override { levelBackground_->SetColor(color); }
    void SetLevelText(const std::string& text) override { level_->SetText(text); }
    // Acts on the root button, under which the other widgets hang; the marker's own active flag is
    // left alone.
    void Show(bool isShown) override { select_->SetActive(isShown); }
    void SetCanUnlock(bool canUnlock) override { unlock_->SetActive(canUnlock); }
    void UpdateColors(platform::core::Color background, platform::core::Color icon) override;

    const std::shared_ptr<ui_kit::views::ReactiveButton>& Button() const { return select_; }
    const std::shared_ptr<platform::ui::Label>& Level() const { return level_; }
    const std::shared_ptr<platform::ui::Image>& Icon() const { return icon_; }

private:
    // Needed after construction by SetIcon, which looks sprites up by name.
    std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets_;
    std::shared_ptr<ui_kit::views::ReactiveButton> select_;
    std::shared_ptr<platform::ui::Image> icon_;
    std::shared_ptr<platform::ui::Image> unlock_;
    std::shared_ptr<platform::ui::Image> levelBackground_;
    std::shared_ptr<platform::ui::Label> level_;
};

}  // namespace corvalla::presentation::area_management::views
