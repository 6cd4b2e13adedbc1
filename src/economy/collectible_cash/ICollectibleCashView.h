#pragma once

#include <string>

#include "platform/core/Vector.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::economy::collectible_cash {

// The tip jar in the lobby: the full or empty jar, the hovering tap icon and its button.
class ICollectibleCashView {
public:
    virtual ~ICollectibleCashView() = default;

    // The jar's picture, a sprite of the world's art.
    virtual void SetJarSprite(const std::string& spriteName) = 0;
    virtual void SetCollectButtonVisible(bool visible) = 0;
    // Where the floating text of the collected tips rises.
    virtual platform::core::Vector3 CashGainAnchorPosition() const = 0;
    // Taps on the jar's button while it is shown.
    virtual platform::rx::Observable<platform::rx::Unit> OnCollectClicked() const = 0;
    // Starts the tap icon bobbing up and down without end; disposing it stops the bobbing.
    virtual platform::rx::DisposablePtr StartIconHover() = 0;
};

}  // namespace corvalla::economy::collectible_cash
