#pragma once

#include <tuple>

#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// The level of one upgradeable component of a room or a dining table.
struct UpgradeableComponentSavegame {
    int ComponentId = 0;  // 1 to the area's component count
    int Level = 0;

    static constexpr auto Fields() {
        return std::tuple{json::Field("ComponentId", &UpgradeableComponentSavegame::ComponentId),
                          json::Field("Level", &UpgradeableComponentSavegame::Level)};
    }

    bool operator==(const UpgradeableComponentSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
