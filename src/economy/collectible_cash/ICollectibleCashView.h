#pragma once

#include "platform/core/Vector.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::economy::collectible_cash {

// The tip jar in the lobby: the full or empty jar, the hovering tap icon and its button.
class ICollectibleCashView {
public:
    virtual ~ICollectibleCashView() = default;

    virtual void SetIsFull(bool isFull) = 0;
    virtual void SetCollectButtonVisible(bool visible) = 0;
    // Where the floating text of the collected tips rises.
    virtual platform::core::Vector3 CashGainAnchorPosition() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnCollectClicked() const = 0;
};

}  // namespace corvalla::economy::collectible_cash
