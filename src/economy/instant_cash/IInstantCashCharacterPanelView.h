#pragma once

#include <string>

#include "economy/instant_cash/InstantCashBubbleIconVariant.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::economy::instant_cash {

// The VIP offer panel: the sum, the guest's icon, "Watch" and "No, thanks".
class IInstantCashCharacterPanelView {
public:
    virtual ~IInstantCashCharacterPanelView() = default;

    virtual void SetCashAmountText(const std::string& text) = 0;
    virtual void SetIcon(InstantCashBubbleIconVariant iconVariant) = 0;
    virtual void SetYesButtonText(const std::string& text) = 0;
    virtual void SetNoButtonText(const std::string& text) = 0;
    virtual void SetYesButtonInteractable(bool interactable) = 0;
    // Clicks while the button is interactable.
    virtual platform::rx::Observable<platform::rx::Unit> OnYesClicked() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnNoClicked() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace corvalla::economy::instant_cash
