#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "world/interactions/IEarnCashInteraction.h"

namespace corvalla::world::rooms {

// The kitchen and the restroom name their reactive income IncomeAmount in their provider
// interface, and IEarnCashInteraction names its current value IncomeAmount too. C++ cannot
// implement both in one class, so each lives in its own base, and the area gives both its one
// income through Income().

// Implements TProvider::IncomeAmount (the reactive income).
template <class TProvider>
class ReactiveIncomeProvider : public virtual TProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<double>& IncomeAmount() const final { return Income(); }

protected:
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& Income() const = 0;
};

// Implements IEarnCashInteraction::IncomeAmount (the income's current value).
class EarnCashFromIncome : public virtual interactions::IEarnCashInteraction {
public:
    double IncomeAmount() const final { return Income().Value(); }

protected:
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& Income() const = 0;
};

}  // namespace corvalla::world::rooms
