#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "world/IBaseIncomeAmountProvider.h"

namespace corvalla::world::lobby {

// The lobby as hosts and guests read it.
class ILobbyProvider : public virtual IBaseIncomeAmountProvider {
public:
    // The host's welcome time per group in real seconds; publishes each change.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& DurationSeconds() const = 0;
    // The boosted lobby income per group now.
    virtual double IncomeAmount() const = 0;
};

}  // namespace corvalla::world::lobby
