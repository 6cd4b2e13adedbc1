#pragma once

#include "platform/rx/ReactiveProperty.h"

namespace corvalla::outside::rate_us {

// Whether the player has answered the rate-us question; saved with the savegame.
class IRateUsPersistence {
public:
    virtual ~IRateUsPersistence() = default;
    virtual platform::rx::ReactiveProperty<bool>& HasSeenRateUsPanel() = 0;
};

}  // namespace corvalla::outside::rate_us
