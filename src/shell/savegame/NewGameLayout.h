#pragma once

#include <array>
#include <utility>

#include "world/dining_room/TableType.h"

namespace corvalla::shell::savegame {

// The dining tables every game has, in record order, with whether a new game opens them: the
// world's table spots are laid out for exactly these.
struct NewGameLayout {
    using TableType = world::dining_room::TableType;

    static constexpr std::array<std::pair<TableType, bool>, 6> Tables{{
        {TableType::Small, true},
        {TableType::Small, false},
        {TableType::Big, false},
        {TableType::Big, false},
        {TableType::Big, false},
        {TableType::Big, false},
    }};

    static constexpr int TableCount(TableType type) {
        int count = 0;
        for (const auto& table : Tables) {
            count += table.first == type ? 1 : 0;
        }
        return count;
    }
};

}  // namespace corvalla::shell::savegame
