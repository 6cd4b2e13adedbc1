/*
 * Describes a two-column design table whose rows are identified by a single field.
 */
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// Seats of each table type, keyed by TableType.
struct TablesEntity {
    struct Param {
        int TableType = 0;
        int ActorSlots = 0;

        static constexpr auto Columns() {
            return std::tuple{Column("TableType", &Param::TableType),
                              Column("ActorSlots", &Param::ActorSlots)};
        }
    };

    static constexpr std::string_view Name = "TablesEntity";
    // A pointer to member, not a value: row.*Key yields that row's TableType, so generic code can
    // read the key without naming the field.
    static constexpr auto Key = &Param::TableType;

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
