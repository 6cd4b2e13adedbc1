#pragma once

#include "platform/core/Vector.h"

namespace corvalla::economy::cash_gain {

// One floating cash text as the pool and its controller change it.
class IFloatingCashItemModifier {
public:
    virtual ~IFloatingCashItemModifier() = default;

    virtual void SetIsActive(bool isActive) = 0;
    // Stores the amount and the position, then announces them on OnShowAmount.
    virtual void ShowAmountAt(double amount, const platform::core::Vector3& position) = 0;
};

}  // namespace corvalla::economy::cash_gain
