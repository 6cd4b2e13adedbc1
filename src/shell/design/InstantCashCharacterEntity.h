#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// The VIP guest: the offer as factors of the daily income, its interval in game hours, its stay. One
// row.
struct InstantCashCharacterEntity {
    struct Param {
        double MinDailyIncomeFactor = 0.0;
        double MaxDailyIncomeFactor = 0.0;
        int SpawnIntervalHours = 0;
        double AvailableForSeconds = 0.0;

        static constexpr auto Columns() {
            return std::tuple{Column("MinDailyIncomeFactor", &Param::MinDailyIncomeFactor),
                              Column("MaxDailyIncomeFactor", &Param::MaxDailyIncomeFactor),
                              Column("SpawnIntervalHours", &Param::SpawnIntervalHours),
                              Column("AvailableForSeconds", &Param::AvailableForSeconds)};
        }
    };

    static constexpr std::string_view Name = "InstantCashCharacterEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
