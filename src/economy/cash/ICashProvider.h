#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::economy::cash {

// The read side of the one cash value of the game.
class ICashProvider {
public:
    virtual ~ICashProvider() = default;

    // The current cash; gives its value to each new subscriber, then each change.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& Amount() const = 0;
    // amount <= current cash, with the amount as given (a negative amount is affordable whenever
    // the cash is not below it).
    virtual bool CanAfford(double amount) const = 0;
};

}  // namespace corvalla::economy::cash
