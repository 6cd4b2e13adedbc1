#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::economy::idle_cash {

// One share of the estimated income (lobby, restroom, tables), unboosted, per real second.
class IIdleCashPerSecondProvider {
public:
    virtual ~IIdleCashPerSecondProvider() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& IdleCashPerSecond() const = 0;
};

}  // namespace corvalla::economy::idle_cash
