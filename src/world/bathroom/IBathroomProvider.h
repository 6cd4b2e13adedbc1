#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "world/IBaseIncomeAmountProvider.h"
#include "world/rooms/IUnlockableFeatureProvider.h"

namespace corvalla::world::bathroom {

// The restroom as guests read it.
class IBathroomProvider : public virtual rooms::IUnlockableFeatureProvider,
                          public virtual IBaseIncomeAmountProvider {
public:
    // The toilet time of one visit in real seconds; upgrades do not change it.
    virtual double DurationSeconds() const = 0;
    // The boosted fee per visit.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& IncomeAmount() const = 0;
};

}  // namespace corvalla::world::bathroom
