#pragma once

#include <memory>

#include "economy/boost/IBoostFactorProvider.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::world::rooms {

// An income of a room or a table: its unboosted base times the one global boost factor. The
// total is recomputed at once when the base is set and whenever the factor changes; it reads 0
// until the owner sets a base. Its property and its factor subscription end with the bag given.
class IncomeValue {
public:
    // ArgumentNullError without a factor provider.
    IncomeValue(std::shared_ptr<economy::boost::IBoostFactorProvider> boostFactorProvider,
                platform::rx::CompositeDisposable& disposer);
    IncomeValue(const IncomeValue&) = delete;
    IncomeValue& operator=(const IncomeValue&) = delete;

    double BaseValue() const { return baseValue_; }
    const platform::rx::IReadOnlyReactiveProperty<double>& TotalValue() const { return totalValue_; }
    void SetBaseValue(double value);

private:
    void Recompute();

    std::shared_ptr<economy::boost::IBoostFactorProvider> boostFactorProvider_;
    double baseValue_ = 0.0;
    platform::rx::ReactiveProperty<double> totalValue_{0.0};
};

}  // namespace corvalla::world::rooms
