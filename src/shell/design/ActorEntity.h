#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// Walking speed (world units per second) and patience of each kind of actor, keyed by ActorType.
struct ActorEntity {
    struct Param {
        int ActorType = 0;
        double MoveSpeed = 0.0;
        double MaxWaitTimeSeconds = 0.0;

        static constexpr auto Columns() {
            return std::tuple{Column("ActorType", &Param::ActorType), Column("MoveSpeed", &Param::MoveSpeed),
                              Column("MaxWaitTimeSeconds", &Param::MaxWaitTimeSeconds)};
        }
    };

    static constexpr std::string_view Name = "ActorEntity";
    static constexpr auto Key = &Param::ActorType;

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
