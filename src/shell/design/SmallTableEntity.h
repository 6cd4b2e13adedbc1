#pragma once

#include <string_view>
#include <vector>

#include "shell/design/ComponentLevelRow.h"

namespace corvalla::shell::design {

// A small table's components, one row per component and level; values are cash per group.
struct SmallTableEntity {
    using Param = ComponentLevelRow;

    static constexpr std::string_view Name = "SmallTableEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
