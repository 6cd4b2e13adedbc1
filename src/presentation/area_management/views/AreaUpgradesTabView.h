/*
 * Declares the tab that keeps its component cards in a map by id and creates them on demand, next
 * to a fixed set of detail widgets filled from one Details value.
 */
#pragma once

#include <map>
#include <memory>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "presentation/area_management/views/ComponentItemView.h"
#include "presentation/components/IAreaUpgradesTabView.h"
#include "presentation/ui_kit/views/ButtonView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::area_management::views {

// The upgrades tab drawn: a grid of component cards (five to a row, by component id) above the
// selected component's details and the upgrade button.
class AreaUpgradesTabView final : public components::IAreaUpgradesTabView {
public:
    // The column is index % 5 and the row index / 5, so ids 1 to 5 fill the first row and id 6
    // starts the second.
    static constexpr int kItemsPerRow = 5;

    AreaUpgradesTabView(platform::ui::UiElement& parent,
                        std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets);

    std::shared_ptr<components::IComponentItemView> GetComponentItemView(int componentId) override;
    // Creates the item if the id has none, unlike FindItem, which only looks.
    std::shared_ptr<platform::ui::UiElement> GetComponentTutorialParent(int componentId) override;
    void HideAllComponents() override;
    std::shared_ptr<ui_kit::IButton> UpgradeComponentButton() const override { return upgradeButton_; }
    void ShowCurrentSelectedComponent(const Details& details) override;

    const std::shared_ptr<platform::ui::UiElement>& Root() const { return root_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& UpgradeButton() const { return upgradeButton_; }
    // Null for an id without an item yet.
    std::shared_ptr<ComponentItemView> FindItem(int componentId) const;
    const Details& Shown() const { return shown_; }

private:
    // Kept after construction because later cards and icon sprites still come through it.
    std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets_;
    std::shared_ptr<platform::ui::UiElement> root_;
    std::shared_ptr<platform::ui::UiElement> componentsParent_;
    // Shared with callers of GetComponentItemView; entries are added but never erased.
    std::map<int, std::shared_ptr<ComponentItemView>> items_;
    std::shared_ptr<platform::ui::Image> icon_;
    std::shared_ptr<platform::ui::Label> name_;
    std::shared_ptr<platform::ui::Label> level_;
    std::shared_ptr<platform::ui::Label> power_;
    std::shared_ptr<platform::ui::Label> mainStat_;
    std::shared_ptr<platform::ui::Label> description_;
    std::shared_ptr<platform::ui::Label> buttonText_;
    std::shared_ptr<ui_kit::views::ReactiveButton> upgradeButton_;
    // Declared after the button and label it was given, so it is destroyed before the tab releases
    // them.
    std::unique_ptr<ui_kit::views::ButtonView> buttonLook_;
    Details shown_;
};

}  // namespace corvalla::presentation::area_management::views
