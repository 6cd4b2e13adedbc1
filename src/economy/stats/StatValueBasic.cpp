/*
 * Defers the building of a stat's reactive value. The constructor only looks up the bonus node and
 * stores a lambda; the combined property is made when the lazy value is first read, and the
 * disposer then holds it too.
 */
#include "economy/stats/StatValueBasic.h"

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/Errors.h"

namespace corvalla::economy::stats {

namespace rx = platform::rx;
using Property = rx::ReadOnlyReactiveProperty<double>;

StatValueBasic::StatValueBasic(stats::StatType statType, std::shared_ptr<IStatCalculator0> calculator,
                               rx::Observable<int> levels, const std::shared_ptr<IBonusTree>& bonusTree,
                               std::shared_ptr<foundation::lifetime::IDisposer> disposer)
    : statType_(statType) {
    const std::string name = foundation::extensions::EnumHelper<stats::StatType>::Name(statType);
    std::shared_ptr<IBonusNode> node = bonusTree->GetNode(name);
    // The lambda captures what it needs by value and not this, so it does not depend on the stat
    // object's own members.
    lazyCurrentValue_ = foundation::optional::Lazy<std::shared_ptr<Property>>::From(
        [node, name, calculator = std::move(calculator), levels = std::move(levels),
         disposer = std::move(disposer)] {
            if (!node) {
                throw platform::core::InvalidOperationError("The bonus tree has no node for the stat " +
                                                            name);
            }
            auto property = std::make_shared<Property>(
                levels.CombineLatest(node->CompleteBonusFactor(), [calculator](int level, double factor) {
                    // When the calculator gives 20 for the level and the factor is 1.5, the stat
                    // reads 30.
                    return calculator->CalculateValue(level) * factor;
                }));
            disposer->Add(property);
            return property;
        });
}

}  // namespace corvalla::economy::stats
