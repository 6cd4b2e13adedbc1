#pragma once

#include "platform/core/Vector.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::economy::instant_cash {

// The VIP guest's tappable button and particle effect in the world, following the guest.
class IInstantCashCharacterView {
public:
    virtual ~IInstantCashCharacterView() = default;

    virtual void SetPosition(const platform::core::Vector3& position) = 0;
    virtual void SetButtonActive(bool active) = 0;
    // Clicks while the button is interactable.
    virtual platform::rx::Observable<platform::rx::Unit> OnButtonClicked() const = 0;
};

}  // namespace corvalla::economy::instant_cash
