#pragma once

#include "world/AreaType.h"

namespace corvalla::world::area_data {

// The design rows of one area's upgradeable components, by component id and level. A row's cost
// is the price of reaching that level; its value, power and experience are those *at* that level.
//
// Every lookup of an unknown component id throws KeyNotFoundError "Component id {0} does not
// exist in {1}!"; the row getters throw KeyNotFoundError "Param does not exist for component id
// {0} at level {1} in {2}!" for a level without a row ({1}, {2}: the reader's class name).
class IUpgradeableComponentsData {
public:
    virtual ~IUpgradeableComponentsData() = default;

    // The number of distinct component ids; the ids run from 1 to this number.
    virtual int AmountOfComponents() const = 0;
    virtual double GetUpgradeCost(int componentId, int level) const = 0;
    // False for a level without a row.
    virtual bool HasLevel(int componentId, int level) const = 0;
    virtual double GetValueAtLevel(int componentId, int currentLevel) const = 0;
    // The highest level L such that rows exist for 0..L and none costs more than 0: 0 means the
    // player buys the component, 1 that it is owned from the start. -1 when level 0 has no row or
    // a price.
    virtual int GetStartLevel(int componentId) const = 0;
    virtual int GetPowerConsumption(int componentId, int level) const = 0;
    // The sum over the components of the level of each one's last row.
    virtual int GetTotalLevels() const = 0;
    // False for the power room, true for every other area type; a value outside 1..9 throws
    // ArgumentOutOfRangeError naming "areaId".
    virtual bool RequiresPower(AreaType areaId) const = 0;
};

}  // namespace corvalla::world::area_data
