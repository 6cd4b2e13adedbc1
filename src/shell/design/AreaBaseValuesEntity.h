#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// Base income per group and base duration of each area, keyed by AreaId (AreaType).
struct AreaBaseValuesEntity {
    struct Param {
        int AreaId = 0;
        double IncomeAmount = 0.0;
        double DurationSeconds = 0.0;

        static constexpr auto Columns() {
            return std::tuple{Column("AreaId", &Param::AreaId), Column("IncomeAmount", &Param::IncomeAmount),
                              Column("DurationSeconds", &Param::DurationSeconds)};
        }
    };

    static constexpr std::string_view Name = "AreaBaseValuesEntity";
    static constexpr auto Key = &Param::AreaId;

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
