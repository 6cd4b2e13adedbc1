#pragma once

#include <string_view>
#include <vector>

#include "shell/design/ComponentLevelRow.h"

namespace corvalla::shell::design {

// The restroom's components, one row per component and level; values are the fee per visit.
struct BathroomEntity {
    using Param = ComponentLevelRow;

    static constexpr std::string_view Name = "BathroomEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
