#pragma once

#include <memory>
#include <string>

#include "presentation/panels/IPanelView.h"
#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::instant_cash {

// The VIP offer panel (a panel of the panel framework; the guest's world button and the HUD's
// bubble ask for it by this type): the sum, the guest's icon, "Watch" and "No, thanks".
class IInstantCashCharacterPanelView : public virtual panels::IPanelView {
public:
    virtual void SetCashAmountText(const std::string& text) = 0;
    // A sprite of the UI atlas.
    virtual void SetIcon(const std::string& spriteName) = 0;
    virtual void SetYesButtonText(const std::string& text) = 0;
    virtual void SetNoButtonText(const std::string& text) = 0;
    virtual std::shared_ptr<ui_kit::IButton> YesButton() const = 0;
    virtual std::shared_ptr<ui_kit::IButton> NoButton() const = 0;
};

}  // namespace corvalla::presentation::instant_cash
