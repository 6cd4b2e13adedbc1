#pragma once

#include <memory>
#include <string>

#include "platform/core/Vector.h"
#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::components {

// One component's item in the upgrades tab: icon, level and its select button.
class IComponentItemView {
public:
    virtual ~IComponentItemView() = default;
    virtual std::shared_ptr<ui_kit::IButton> SelectButton() const = 0;
    virtual void SetIcon(const std::string& spriteName) = 0;
    virtual void SetLevelBackgroundColor(platform::core::Color color) = 0;
    virtual void SetLevelText(const std::string& text) = 0;
    virtual void Show(bool isShown) = 0;
    // The marker of a component not owned yet that can be bought now.
    virtual void SetCanUnlock(bool canUnlock) = 0;
    virtual void UpdateColors(platform::core::Color background, platform::core::Color icon) = 0;
};

}  // namespace corvalla::presentation::components
