#pragma once

#include <memory>

#include "economy/boost/IBoostFactorProvider.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::boost {

// An income held as an unboosted base times the current boost factor. TotalValue is recomputed
// at once when the base is set and whenever the factor changes; it reads 0 until the owner sets a
// base. Its property and factor subscription end with the bag it was made with (or with it).
class BoostableValue {
public:
    using Dependencies = platform::di::Deps<foundation::lifetime::IDisposer,
                                            platform::di::Arg<std::shared_ptr<IBoostFactorProvider>>>;
    BoostableValue(const std::shared_ptr<foundation::lifetime::IDisposer>& disposer,
                   std::shared_ptr<IBoostFactorProvider> boostFactorProvider);
    ~BoostableValue();
    BoostableValue(const BoostableValue&) = delete;
    BoostableValue& operator=(const BoostableValue&) = delete;

    // Rooms and tables make their incomes with the provider the boost collection gives them.
    using Factory = platform::di::Factory<BoostableValue, std::shared_ptr<IBoostFactorProvider>>;

    double BaseValue() const { return baseValue_; }
    const platform::rx::IReadOnlyReactiveProperty<double>& TotalValue() const { return totalValue_; }
    void SetBaseValue(double value);

private:
    void Recompute();

    std::shared_ptr<IBoostFactorProvider> boostFactorProvider_;
    double baseValue_ = 0.0;
    platform::rx::ReactiveProperty<double> totalValue_{0.0};
    platform::rx::DisposablePtr factorSubscription_;
};

}  // namespace corvalla::economy::boost
