#pragma once

#include <memory>
#include <string>

#include "presentation/components/IComponentItemView.h"
#include "presentation/ui_kit/IButton.h"

namespace corvalla::platform::ui {
class UiElement;
}

namespace corvalla::presentation::components {

// The upgrades tab of the area management panel: one item per component and the selected
// component's details with the upgrade button.
class IAreaUpgradesTabView {
public:
    struct Details {
        std::string iconSprite;
        std::string name;
        std::string level;
        std::string powerRequirement;
        bool showPowerRequirement = true;
        std::string mainStat;
        std::string upgradeButton;
        std::string description;
    };

    virtual ~IAreaUpgradesTabView() = default;
    // The item of the component id, made on first use and kept for every area with that id.
    virtual std::shared_ptr<IComponentItemView> GetComponentItemView(int componentId) = 0;
    // Where the tutorial's arrow hangs for the component: its item's select button (the item is
    // made on first use, as above).
    virtual std::shared_ptr<platform::ui::UiElement> GetComponentTutorialParent(int componentId) = 0;
    virtual void HideAllComponents() = 0;
    virtual std::shared_ptr<ui_kit::IButton> UpgradeComponentButton() const = 0;
    virtual void ShowCurrentSelectedComponent(const Details& details) = 0;
};

}  // namespace corvalla::presentation::components
