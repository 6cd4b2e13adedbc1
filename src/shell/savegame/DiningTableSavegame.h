/*
 * Holds one table's saved state, with a nested list of component records; AllDiningTablesSavegame
 * collects these.
 */
#pragma once

#include <tuple>
#include <vector>

#include "shell/savegame/UpgradeableComponentSavegame.h"
#include "shell/savegame/json/SavegameField.h"
#include "world/dining_room/TableType.h"

namespace corvalla::shell::savegame {

// One dining table: its type, whether it is unlocked and its component levels.
struct DiningTableSavegame {
    world::dining_room::TableType DiningTableType{};
    bool IsUnlocked = false;
    // Empty in a default record, so code reading it cannot assume that an entry exists for each
    // component.
    std::vector<UpgradeableComponentSavegame> AllUpgradeableComponentSavegames;

    static constexpr auto Fields() {
        return std::tuple{json::Field("DiningTableType", &DiningTableSavegame::DiningTableType),
                          json::Field("IsUnlocked", &DiningTableSavegame::IsUnlocked),
                          json::Field("AllUpgradeableComponentSavegames",
                                      &DiningTableSavegame::AllUpgradeableComponentSavegames)};
    }

    // Includes the nested list, so a change to one component record makes two tables unequal.
    bool operator==(const DiningTableSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
