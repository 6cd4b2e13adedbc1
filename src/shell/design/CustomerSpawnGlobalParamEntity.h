#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// Which spawn strategy runs and how often a guest group arrives. One row.
struct CustomerSpawnGlobalParamEntity {
    struct Param {
        bool UseDynamic = false;
        double SpawnIntervalSeconds = 0.0;

        static constexpr auto Columns() {
            return std::tuple{Column("UseDynamic", &Param::UseDynamic),
                              Column("SpawnIntervalSeconds", &Param::SpawnIntervalSeconds)};
        }
    };

    static constexpr std::string_view Name = "CustomerSpawnGlobalParamEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
