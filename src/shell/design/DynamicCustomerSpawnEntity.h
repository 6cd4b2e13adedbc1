#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// The least draw weight of a table type under the dynamic spawn strategy. One row.
struct DynamicCustomerSpawnEntity {
    struct Param {
        double MinWeight = 0.0;

        static constexpr auto Columns() { return std::tuple{Column("MinWeight", &Param::MinWeight)}; }
    };

    static constexpr std::string_view Name = "DynamicCustomerSpawnEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
