#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// Unlock price of each area and whether it is open from the start, keyed by AreaId (AreaType).
struct RoomsEntity {
    struct Param {
        int AreaId = 0;
        double Cost = 0.0;
        bool StartUnlocked = false;

        static constexpr auto Columns() {
            return std::tuple{Column("AreaId", &Param::AreaId), Column("Cost", &Param::Cost),
                              Column("StartUnlocked", &Param::StartUnlocked)};
        }
    };

    static constexpr std::string_view Name = "RoomsEntity";
    static constexpr auto Key = &Param::AreaId;

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
