#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// Fixed draw weight of each table type under the static spawn strategy, keyed by TableType.
struct StaticCustomerSpawnEntity {
    struct Param {
        int TableType = 0;
        double Weight = 0.0;

        static constexpr auto Columns() {
            return std::tuple{Column("TableType", &Param::TableType), Column("Weight", &Param::Weight)};
        }
    };

    static constexpr std::string_view Name = "StaticCustomerSpawnEntity";
    static constexpr auto Key = &Param::TableType;

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
