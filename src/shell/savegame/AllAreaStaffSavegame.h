/*
 * Wraps the staff records in a struct, so that the list is saved under a name of its own.
 */
#pragma once

#include <tuple>
#include <vector>

#include "shell/savegame/AreaStaffSavegame.h"
#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// One record per staff type.
struct AllAreaStaffSavegame {
    std::vector<AreaStaffSavegame> AllAreaStaffSavegames;

    static constexpr auto Fields() {
        return std::tuple{json::Field("AllAreaStaffSavegames", &AllAreaStaffSavegame::AllAreaStaffSavegames)};
    }

    // Compares element by element, so the same records in another order count as different.
    bool operator==(const AllAreaStaffSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
