#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/power/IPowerConsumptionModifier.h"
#include "world/power/IPowerConsumptionProvider.h"

namespace corvalla::world::power {

// The power used and the maximum, both 0 until set. The power used may exceed the maximum (after
// the generators were reset); then no further need fits until the maximum grows again.
class PowerConsumptionModel final : public foundation::lifetime::AbstractDisposableFeature,
                                    public IPowerConsumptionProvider,
                                    public IPowerConsumptionModifier {
public:
    using Interfaces = platform::di::Interfaces<IPowerConsumptionProvider, IPowerConsumptionModifier>;
    using Dependencies = platform::di::Deps<>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    PowerConsumptionModel();

    const platform::rx::IReadOnlyReactiveProperty<int>& PowerConsumption() const override {
        return powerConsumption_;
    }
    const platform::rx::IReadOnlyReactiveProperty<int>& MaxPowerConsumption() const override {
        return maxPowerConsumption_;
    }
    bool EnoughPowerLeft(int additionalPowerConsumption) const override;

    void SetPowerConsumption(int value) override { powerConsumption_.SetValue(value); }
    void SetMaxPowerConsumption(int amount) override { maxPowerConsumption_.SetValue(amount); }

private:
    platform::rx::ReactiveProperty<int> powerConsumption_{0};
    platform::rx::ReactiveProperty<int> maxPowerConsumption_{0};
};

}  // namespace corvalla::world::power
