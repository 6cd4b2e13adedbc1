#pragma once

#include <string_view>
#include <vector>

#include "shell/design/ComponentLevelRow.h"

namespace corvalla::shell::design {

// The cleaning room's components, one row per component and level; values are the share of cleaning
// time saved.
struct CleaningEntity {
    using Param = ComponentLevelRow;

    static constexpr std::string_view Name = "CleaningEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
