#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// The least time away that counts and the most that is paid, in real seconds. One row.
struct IdleTimeEntity {
    struct Param {
        double MinIdleSeconds = 0.0;
        double MaxIdleSeconds = 0.0;

        static constexpr auto Columns() {
            return std::tuple{Column("MinIdleSeconds", &Param::MinIdleSeconds),
                              Column("MaxIdleSeconds", &Param::MaxIdleSeconds)};
        }
    };

    static constexpr std::string_view Name = "IdleTimeEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
