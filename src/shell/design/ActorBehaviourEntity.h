#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// How guests and the manager behave: the pause after paying, the restroom chance (percent), the
// manager's idle time. One row.
struct ActorBehaviourEntity {
    struct Param {
        double PostBillDelaySeconds = 0.0;
        double ToiletDecisionSuccessChance = 0.0;
        double ManagerIdleMinSeconds = 0.0;
        double ManagerIdleMaxSeconds = 0.0;

        static constexpr auto Columns() {
            return std::tuple{Column("PostBillDelaySeconds", &Param::PostBillDelaySeconds),
                              Column("ToiletDecisionSuccessChance", &Param::ToiletDecisionSuccessChance),
                              Column("ManagerIdleMinSeconds", &Param::ManagerIdleMinSeconds),
                              Column("ManagerIdleMaxSeconds", &Param::ManagerIdleMaxSeconds)};
        }
    };

    static constexpr std::string_view Name = "ActorBehaviourEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
