#pragma once

#include <tuple>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// One level of one upgradeable component: its price, what it adds, the power it draws and the
// experience it grants. The component tables of the restroom, the cleaning room and both table
// sizes share this row.
struct ComponentLevelRow {
    int AreaId = 0;
    int ComponentId = 0;
    int Level = 0;
    int CostType = 0;
    double Cost = 0.0;
    double ValueIncrease = 0.0;
    int PowerConsumption = 0;
    int ExperienceGain = 0;

    static constexpr auto Columns() {
        return std::tuple{Column("AreaId", &ComponentLevelRow::AreaId),
                          Column("ComponentId", &ComponentLevelRow::ComponentId),
                          Column("Level", &ComponentLevelRow::Level),
                          Column("CostType", &ComponentLevelRow::CostType),
                          Column("Cost", &ComponentLevelRow::Cost),
                          Column("ValueIncrease", &ComponentLevelRow::ValueIncrease),
                          Column("PowerConsumption", &ComponentLevelRow::PowerConsumption),
                          Column("ExperienceGain", &ComponentLevelRow::ExperienceGain)};
    }
};

}  // namespace corvalla::shell::design
