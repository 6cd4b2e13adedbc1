#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// The price of the n-th table of each type (Slot counts from 1); a type's rows are its table slots.
struct TableUnlockCostsEntity {
    struct Param {
        int TableType = 0;
        int Slot = 0;
        double UnlockCost = 0.0;

        static constexpr auto Columns() {
            return std::tuple{Column("TableType", &Param::TableType), Column("Slot", &Param::Slot),
                              Column("UnlockCost", &Param::UnlockCost)};
        }
    };

    static constexpr std::string_view Name = "TableUnlockCostsEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
