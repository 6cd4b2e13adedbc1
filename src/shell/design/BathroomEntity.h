#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// The restroom's components, one row per component and level; values are the fee per visit.
struct BathroomEntity {
    struct Param {
        int AreaId = 0;
        int ComponentId = 0;
        int Level = 0;
        int CostType = 0;
        double Cost = 0.0;
        double ValueIncrease = 0.0;
        int PowerConsumption = 0;
        int ExperienceGain = 0;

        static constexpr auto Columns() {
            return std::tuple{Column("AreaId", &Param::AreaId),
                              Column("ComponentId", &Param::ComponentId),
                              Column("Level", &Param::Level),
                              Column("CostType", &Param::CostType),
                              Column("Cost", &Param::Cost),
                              Column("ValueIncrease", &Param::ValueIncrease),
                              Column("PowerConsumption", &Param::PowerConsumption),
                              Column("ExperienceGain", &Param::ExperienceGain)};
        }
    };

    static constexpr std::string_view Name = "BathroomEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
