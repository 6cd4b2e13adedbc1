#pragma once

#include <memory>
#include <string>

#include "presentation/ui_kit/IButton.h"

namespace corvalla::platform::ui {
class UiElement;
}

namespace corvalla::presentation::management {

// One room of the build panel: its texts, icon, purchase button and states.
class IBuildItemView {
public:
    virtual ~IBuildItemView() = default;
    virtual void SetTitle(const std::string& text) = 0;
    virtual void SetFlavour(const std::string& text) = 0;
    virtual void SetRequiredPower(const std::string& text) = 0;
    virtual void SetCost(const std::string& text) = 0;
    virtual void SetButtonCaption(const std::string& text) = 0;
    virtual void SetIcon(const std::string& spriteName) = 0;
    virtual std::shared_ptr<ui_kit::IButton> PurchaseButton() const = 0;
    // Where the tutorial's arrow hangs to point at the purchase button.
    virtual std::shared_ptr<platform::ui::UiElement> PurchaseButtonTutorialAnchor() const = 0;
    // The coming-soon label instead of the check mark, button and power label.
    virtual void SetComingSoonVisualsVisible(bool comingSoon) = 0;
    // Bought: the check mark instead of the button and power label.
    virtual void SetMaxStateVisible(bool bought) = 0;
};

}  // namespace corvalla::presentation::management
