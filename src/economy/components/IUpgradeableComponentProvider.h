#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "world/AreaType.h"

namespace corvalla::economy::components {

// One upgradeable component of an area: its level and what the design data gives at this level
// and the next. Level 0 means not owned; at the maximum level the "next" values equal the current
// ones and the price is the largest finite double.
class IUpgradeableComponentProvider {
public:
    virtual ~IUpgradeableComponentProvider() = default;

    // The price of the next level.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& UpgradeCost() const = 0;
    // Level > 0.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const = 0;
    virtual int ComponentId() const = 0;
    // The area the component belongs to (tables: Dining).
    virtual world::AreaType AreaId() const = 0;
    // Cash >= UpgradeCost.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& CanAfford() const = 0;
    // Affordable, below the maximum and with enough power for the next level.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& CanUpgrade() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsMaxLevel() const = 0;
    // The stored level.
    virtual const platform::rx::IReadOnlyReactiveProperty<int>& Level() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<int>& NextLevel() const = 0;
    // Published after every refresh (construction, upgrade, reset), even when unchanged.
    virtual const platform::rx::IReadOnlyReactiveProperty<int>& CurrentPowerRequirement() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& CurrentValue() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& NextLevelValue() const = 0;
    // Published after every refresh, even when unchanged.
    virtual const platform::rx::IReadOnlyReactiveProperty<int>& NextLevelPowerRequirement() const = 0;
    // Whether the component's area draws on the power budget (all but the generator room).
    virtual bool RequiresPower() const = 0;
    // Whether the power budget fits the next level's extra need, at the moment of the call.
    virtual bool EnoughPowerToUpgrade() const = 0;
    virtual int GetPowerRequirementAtLevel(int level) const = 0;
};

}  // namespace corvalla::economy::components
