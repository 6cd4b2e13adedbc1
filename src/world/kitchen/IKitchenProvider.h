#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "world/IBaseIncomeAmountProvider.h"

namespace corvalla::world::kitchen {

// The kitchen as chefs and guests read it.
class IKitchenProvider : public virtual IBaseIncomeAmountProvider {
public:
    // The cooking time of one meal in real seconds; upgrades do not change it.
    virtual double DurationSeconds() const = 0;
    // The boosted income per meal.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& IncomeAmount() const = 0;
};

}  // namespace corvalla::world::kitchen
