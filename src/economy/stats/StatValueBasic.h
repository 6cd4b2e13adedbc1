#pragma once

#include <memory>

#include "economy/stats/AbstractStatValue.h"
#include "economy/stats/IBonusTree.h"
#include "economy/stats/IStatCalculator0.h"
#include "foundation/lifetime/IDisposer.h"
#include "foundation/optional/Lazy.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Observable.h"

namespace corvalla::economy::stats {

// calculator(latest level) x the factor of the stat type's bonus node, recomputed when either
// changes; it has a value once the level stream has given one. The first read of CurrentValue
// throws InvalidOperationError when the tree has no node for the stat type.
class StatValueBasic final : public AbstractStatValue {
public:
    using Dependencies = platform::di::Deps<
        platform::di::Arg<stats::StatType>, platform::di::Arg<std::shared_ptr<IStatCalculator0>>,
        platform::di::Arg<platform::rx::Observable<int>>, IBonusTree, foundation::lifetime::IDisposer>;
    StatValueBasic(stats::StatType statType, std::shared_ptr<IStatCalculator0> calculator,
                   platform::rx::Observable<int> levels, const std::shared_ptr<IBonusTree>& bonusTree,
                   std::shared_ptr<foundation::lifetime::IDisposer> disposer);

    using Factory =
        platform::di::InterfaceFactory<IStatValue, StatValueBasic, stats::StatType,
                                       std::shared_ptr<IStatCalculator0>, platform::rx::Observable<int>>;

    stats::StatType StatType() const override { return statType_; }
    const LazyProperty& LazyCurrentValue() const override { return *lazyCurrentValue_; }

private:
    stats::StatType statType_;
    std::shared_ptr<LazyProperty> lazyCurrentValue_;
};

}  // namespace corvalla::economy::stats
