/*
 * Declares a stat computed from two other stats, which can themselves be of this class, so that
 * calculations can be chained. The inherited CurrentValue reaches the property through
 * LazyCurrentValue.
 */
#pragma once

#include <memory>

#include "economy/stats/AbstractStatValue.h"
#include "economy/stats/IStatCalculator2.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::stats {

// calculator(first stat, second stat) over the latest values of both, recomputed when either
// changes.
class StatValue2 final : public AbstractStatValue {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<stats::StatType>,
                           platform::di::Arg<std::shared_ptr<IStatCalculator2>>,
                           platform::di::Arg<std::shared_ptr<IStatValue>>,
                           platform::di::Arg<std::shared_ptr<IStatValue>>, foundation::lifetime::IDisposer>;
    // The order of the two stats matters: first becomes the calculator's stat1 and second its
    // stat2. Either being null throws ArgumentNullError.
    StatValue2(stats::StatType statType, std::shared_ptr<IStatCalculator2> calculator,
               std::shared_ptr<IStatValue> first, std::shared_ptr<IStatValue> second,
               std::shared_ptr<foundation::lifetime::IDisposer> disposer);

    using Factory = platform::di::InterfaceFactory<IStatValue, StatValue2, stats::StatType,
                                                   std::shared_ptr<IStatCalculator2>,
                                                   std::shared_ptr<IStatValue>, std::shared_ptr<IStatValue>>;

    // The return type needs its namespace, because inside the class this method's name hides the
    // enum's.
    stats::StatType StatType() const override { return statType_; }
    const LazyProperty& LazyCurrentValue() const override { return *lazyCurrentValue_; }

private:
    stats::StatType statType_;
    // Set once, in the constructor, and holds the calculator and both input stats through its
    // lambda.
    std::shared_ptr<LazyProperty> lazyCurrentValue_;
};

}  // namespace corvalla::economy::stats
