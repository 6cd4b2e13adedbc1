/*
 * Describes the generator table in three parts: a row type, the list that ties column names to its
 * fields, and the vector of rows.
 */
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// The generator room's components, one row per component and level; PowerGain is the power supplied.
struct PowerGeneratorEntity {
    struct Param {
        int AreaID = 0;
        int ComponentID = 0;
        int Level = 0;
        int CostType = 0;
        double Cost = 0.0;
        int PowerGain = 0;
        int ExperienceGain = 0;

        // AreaID and ComponentID end in a capital D here, while LobbyEntity spells them AreaId and
        // ComponentId, so column entries cannot be copied between the two unchanged.
        static constexpr auto Columns() {
            return std::tuple{Column("AreaID", &Param::AreaID),
                              Column("ComponentID", &Param::ComponentID),
                              Column("Level", &Param::Level),
                              Column("CostType", &Param::CostType),
                              Column("Cost", &Param::Cost),
                              Column("PowerGain", &Param::PowerGain),
                              Column("ExperienceGain", &Param::ExperienceGain)};
        }
    };

    static constexpr std::string_view Name = "PowerGeneratorEntity";

    // ComponentID repeats once per level, so it does not identify a row by itself.
    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
