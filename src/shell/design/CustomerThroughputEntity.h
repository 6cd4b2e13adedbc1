#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// Walking times the income estimate adds to each served group. One row.
struct CustomerThroughputEntity {
    struct Param {
        double WaiterWalkTimeSeconds = 0.0;
        double CustomerWalkTimeSeconds = 0.0;

        static constexpr auto Columns() {
            return std::tuple{Column("WaiterWalkTimeSeconds", &Param::WaiterWalkTimeSeconds),
                              Column("CustomerWalkTimeSeconds", &Param::CustomerWalkTimeSeconds)};
        }
    };

    static constexpr std::string_view Name = "CustomerThroughputEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
