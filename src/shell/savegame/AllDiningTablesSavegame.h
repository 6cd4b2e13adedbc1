#pragma once

#include <tuple>
#include <vector>

#include "shell/savegame/DiningTableSavegame.h"
#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// One record per dining table, in the order the dining room matches them to table spots.
struct AllDiningTablesSavegame {
    std::vector<DiningTableSavegame> AllDiningTables;

    static constexpr auto Fields() {
        return std::tuple{json::Field("AllDiningTables", &AllDiningTablesSavegame::AllDiningTables)};
    }

    bool operator==(const AllDiningTablesSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
