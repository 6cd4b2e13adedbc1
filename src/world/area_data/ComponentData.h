#pragma once

namespace corvalla::world::area_data {

// One component row of any area's design table, in the columns every area shares.
struct ComponentData {
    int AreaId = 0;       // kept, not read
    int ComponentId = 0;  // 1 to the area's component count
    int Level = 0;        // 0 is the locked state
    int CostType = 0;     // kept, not read: cash is the only currency
    double UpgradeCost = 0.0;
    double ValueIncrease = 0.0;  // the component's value at this level
    int PowerConsumption = 0;
    int ExperienceGain = 0;
};

}  // namespace corvalla::world::area_data
