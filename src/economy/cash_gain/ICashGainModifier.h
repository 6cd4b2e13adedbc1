#pragma once

#include "platform/core/Vector.h"

namespace corvalla::economy::cash_gain {

// The one gateway of income earned in the world: credits the cash and, given a world position,
// floats the amount at that spot.
class ICashGainModifier {
public:
    virtual ~ICashGainModifier() = default;

    // Credits the amount; shows nothing.
    virtual void GainCashAmount(double amount) = 0;
    // Credits the amount and floats it at the position when something was credited.
    virtual void GainCashAmount(double amount, const platform::core::Vector3& position) = 0;
};

}  // namespace corvalla::economy::cash_gain
