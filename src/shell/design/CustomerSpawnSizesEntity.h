#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// The size of a guest group drawn for each table type, keyed by TableType.
struct CustomerSpawnSizesEntity {
    struct Param {
        int TableType = 0;
        int EntityCount = 0;

        static constexpr auto Columns() {
            return std::tuple{Column("TableType", &Param::TableType),
                              Column("EntityCount", &Param::EntityCount)};
        }
    };

    static constexpr std::string_view Name = "CustomerSpawnSizesEntity";
    static constexpr auto Key = &Param::TableType;

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
