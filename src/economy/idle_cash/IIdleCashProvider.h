#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::economy::idle_cash {

// The restaurant's estimated income, unboosted, scaled by the star rating's earning factor.
class IIdleCashProvider {
public:
    virtual ~IIdleCashProvider() = default;

    // Per real second.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& IdleCashPerSecond() const = 0;
    // Per opening day: the real seconds of the opening minutes times IdleCashPerSecond.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& DailyIncomeAmount() const = 0;
};

}  // namespace corvalla::economy::idle_cash
