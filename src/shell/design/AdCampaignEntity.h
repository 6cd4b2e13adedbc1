#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// The income boost a rewarded video buys: its length per video, its cap and its factor. One row.
struct AdCampaignEntity {
    struct Param {
        double MaxBoostTimeInSeconds = 0.0;
        double BoostTimeInSeconds = 0.0;
        double BoostFactor = 0.0;

        static constexpr auto Columns() {
            return std::tuple{Column("MaxBoostTimeInSeconds", &Param::MaxBoostTimeInSeconds),
                              Column("BoostTimeInSeconds", &Param::BoostTimeInSeconds),
                              Column("BoostFactor", &Param::BoostFactor)};
        }
    };

    static constexpr std::string_view Name = "AdCampaignEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
