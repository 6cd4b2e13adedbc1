/*
 * Combines two stats through a calculator, but sets nothing up until the value is first read. That
 * read also reads both inputs' CurrentValue, so lazy inputs are built along with it.
 */
#include "economy/stats/StatValue2.h"

#include "foundation/optional/Lazy.h"
#include "platform/core/Errors.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace corvalla::economy::stats {

namespace rx = platform::rx;
using Property = rx::ReadOnlyReactiveProperty<double>;

StatValue2::StatValue2(stats::StatType statType, std::shared_ptr<IStatCalculator2> calculator,
                       std::shared_ptr<IStatValue> first, std::shared_ptr<IStatValue> second,
                       std::shared_ptr<foundation::lifetime::IDisposer> disposer)
    : statType_(statType) {
    // Checked here so that a missing input fails at construction, not at the first read; if both
    // are null, "first" is named.
    if (!first || !second) {
        throw platform::core::ArgumentNullError(first ? "second" : "first");
    }
    lazyCurrentValue_ = foundation::optional::Lazy<std::shared_ptr<Property>>::From(
        [calculator = std::move(calculator), first = std::move(first), second = std::move(second),
         disposer = std::move(disposer)] {
            auto property = std::make_shared<Property>(rx::CombineLatest(
                first->CurrentValue(), second->CurrentValue(),
                [calculator](double a, double b) { return calculator->CalculateValue(a, b); }));
            // Registered only when built, so a stat never read adds nothing to the disposer.
            disposer->Add(property);
            return property;
        });
}

}  // namespace corvalla::economy::stats
