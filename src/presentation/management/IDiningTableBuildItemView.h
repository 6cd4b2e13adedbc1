#pragma once

#include <memory>
#include <string>

#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::management {

// One table type of the build panel: its texts, icon, count, purchase button and full state.
class IDiningTableBuildItemView {
public:
    virtual ~IDiningTableBuildItemView() = default;
    virtual void SetTitle(const std::string& text) = 0;
    virtual void SetFlavour(const std::string& text) = 0;
    virtual void SetCost(const std::string& text) = 0;
    virtual void SetAmountOutOfMax(const std::string& text) = 0;
    virtual void SetPower(const std::string& text) = 0;
    virtual void SetIcon(const std::string& spriteName) = 0;
    virtual std::shared_ptr<ui_kit::IButton> PurchaseButton() const = 0;
    // Every slot bought: the check mark instead of the button and power label.
    virtual void SetMaxStateVisible(bool full) = 0;
};

}  // namespace corvalla::presentation::management
