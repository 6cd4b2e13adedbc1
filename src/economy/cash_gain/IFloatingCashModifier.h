#pragma once

#include "platform/core/Vector.h"

namespace corvalla::economy::cash_gain {

// The pool of floating cash texts.
class IFloatingCashModifier {
public:
    virtual ~IFloatingCashModifier() = default;

    // Shows the amount rising at the position, on a free text of the pool (a new one when every
    // text is showing).
    virtual void ShowAmountAt(double amount, const platform::core::Vector3& position) = 0;
};

}  // namespace corvalla::economy::cash_gain
