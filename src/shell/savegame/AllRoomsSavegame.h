/*
 * Wraps the room records in a struct whose Fields names the list for saving.
 */
#pragma once

#include <tuple>
#include <vector>

#include "shell/savegame/RoomSavegame.h"
#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// One record per area type.
struct AllRoomsSavegame {
    std::vector<RoomSavegame> AllRooms;

    static constexpr auto Fields() {
        return std::tuple{json::Field("AllRooms", &AllRoomsSavegame::AllRooms)};
    }

    // Order matters: equal records in a different sequence compare unequal.
    bool operator==(const AllRoomsSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
