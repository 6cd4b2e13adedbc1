#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::world::power {

// The restaurant's power budget: the power its components use and the most its generators supply.
class IPowerConsumptionProvider {
public:
    virtual ~IPowerConsumptionProvider() = default;

    virtual const platform::rx::IReadOnlyReactiveProperty<int>& PowerConsumption() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<int>& MaxPowerConsumption() const = 0;
    // Whether a further need still fits: maximum >= used + additional (which may be 0 or negative).
    virtual bool EnoughPowerLeft(int additionalPowerConsumption) const = 0;
};

}  // namespace corvalla::world::power
