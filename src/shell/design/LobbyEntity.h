/*
 * Describes one design table as data: Param is a row, Columns pairs each column's text name with
 * the field that holds it, and Params collects the rows under the table's Name.
 */
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// The lobby's components, one row per component and level; CycleSpeed is the share of welcome time
// saved.
struct LobbyEntity {
    struct Param {
        int AreaId = 0;
        int ComponentId = 0;
        int Level = 0;
        int CostType = 0;
        double Cost = 0.0;
        double CycleSpeed = 0.0;
        int PowerCost = 0;
        int ExperienceGain = 0;

        // The text names are separate from the C++ identifiers, so renaming a field leaves its
        // column name alone, and a new field stays out of the list until it gets an entry.
        static constexpr auto Columns() {
            return std::tuple{
                Column("AreaId", &Param::AreaId),       Column("ComponentId", &Param::ComponentId),
                Column("Level", &Param::Level),         Column("CostType", &Param::CostType),
                Column("Cost", &Param::Cost),           Column("CycleSpeed", &Param::CycleSpeed),
                Column("PowerCost", &Param::PowerCost), Column("ExperienceGain", &Param::ExperienceGain)};
        }
    };

    static constexpr std::string_view Name = "LobbyEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
