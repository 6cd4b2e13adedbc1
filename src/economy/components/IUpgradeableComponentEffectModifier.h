#pragma once

namespace corvalla::economy::components {

// An area that turns the summed current values of its components into its effect: income per
// guest (tables, kitchen, restroom), a shorter duration (lobby, cleaning room) or the maximum
// power (generator room).
class IUpgradeableComponentEffectModifier {
public:
    virtual ~IUpgradeableComponentEffectModifier() = default;
    virtual void SetValueFromUpgrades(double value) = 0;
};

}  // namespace corvalla::economy::components
