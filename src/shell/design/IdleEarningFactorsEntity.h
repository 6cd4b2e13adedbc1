#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// The share of the estimated income paid while away, keyed by StarLevel.
struct IdleEarningFactorsEntity {
    struct Param {
        int StarLevel = 0;
        double IdleCashFactor = 0.0;

        static constexpr auto Columns() {
            return std::tuple{Column("StarLevel", &Param::StarLevel),
                              Column("IdleCashFactor", &Param::IdleCashFactor)};
        }
    };

    static constexpr std::string_view Name = "IdleEarningFactorsEntity";
    static constexpr auto Key = &Param::StarLevel;

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
