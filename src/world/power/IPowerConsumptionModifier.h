#pragma once

namespace corvalla::world::power {

class IPowerConsumptionModifier {
public:
    virtual ~IPowerConsumptionModifier() = default;

    // The summed needs of the components of every unlocked room (the power aggregation only).
    virtual void SetPowerConsumption(int value) = 0;
    // The summed supply of the generators (the power room only).
    virtual void SetMaxPowerConsumption(int amount) = 0;
};

}  // namespace corvalla::world::power
