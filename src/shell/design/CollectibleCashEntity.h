#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// The tip jar: its interval, the tip per unlocked table and its cap. One row.
struct CollectibleCashEntity {
    struct Param {
        double TapJarIntervalSeconds = 0.0;
        double TapJarCashFactor = 0.0;
        double MaxCashAmount = 0.0;

        static constexpr auto Columns() {
            return std::tuple{Column("TapJarIntervalSeconds", &Param::TapJarIntervalSeconds),
                              Column("TapJarCashFactor", &Param::TapJarCashFactor),
                              Column("MaxCashAmount", &Param::MaxCashAmount)};
        }
    };

    static constexpr std::string_view Name = "CollectibleCashEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
