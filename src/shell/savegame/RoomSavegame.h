#pragma once

#include <tuple>
#include <vector>

#include "shell/savegame/UpgradeableComponentSavegame.h"
#include "shell/savegame/json/SavegameField.h"
#include "world/AreaType.h"

namespace corvalla::shell::savegame {

// One area: whether it is unlocked and the levels of its components, in component order.
struct RoomSavegame {
    world::AreaType AreaType{};
    bool IsUnlocked = false;
    std::vector<UpgradeableComponentSavegame> AllUpgradeableComponentSavegames;

    static constexpr auto Fields() {
        return std::tuple{
            json::Field("AreaType", &RoomSavegame::AreaType),
            json::Field("IsUnlocked", &RoomSavegame::IsUnlocked),
            json::Field("AllUpgradeableComponentSavegames", &RoomSavegame::AllUpgradeableComponentSavegames)};
    }

    bool operator==(const RoomSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
