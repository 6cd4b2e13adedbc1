#pragma once

#include <string_view>
#include <vector>

#include "shell/design/ComponentLevelRow.h"

namespace corvalla::shell::design {

// A big table's components, one row per component and level; values are cash per group.
struct BigTableEntity {
    using Param = ComponentLevelRow;

    static constexpr std::string_view Name = "BigTableEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
