#pragma once

#include "world/AreaType.h"

namespace corvalla::economy::upgradeable_components {

// The design rows of one area's upgradeable components, by component id (1 to
// AmountOfComponents) and level (0 is the locked state).
class IUpgradeableComponentsData {
public:
    virtual ~IUpgradeableComponentsData() = default;

    virtual int AmountOfComponents() const = 0;
    virtual double GetUpgradeCost(int componentId, int level) const = 0;
    virtual bool HasLevel(int componentId, int level) const = 0;
    virtual double GetValueAtLevel(int componentId, int currentLevel) const = 0;
    // The highest level reached for free from level 0; -1 when level 0 itself is not free.
    virtual int GetStartLevel(int componentId) const = 0;
    virtual int GetPowerConsumption(int componentId, int level) const = 0;
    virtual int GetTotalLevels() const = 0;
    virtual bool RequiresPower(world::AreaType areaId) const = 0;
};

}  // namespace corvalla::economy::upgradeable_components
