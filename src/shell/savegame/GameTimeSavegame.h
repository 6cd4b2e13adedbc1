#pragma once

#include <cstdint>
#include <tuple>

#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// The in-game clock: the time of day in ticks of 100 ns and the completed days.
struct GameTimeSavegame {
    std::int64_t GameTimeTicks = 0;
    std::uint32_t TotalDays = 0;

    static constexpr auto Fields() {
        return std::tuple{json::Field("GameTimeTicks", &GameTimeSavegame::GameTimeTicks),
                          json::Field("TotalDays", &GameTimeSavegame::TotalDays)};
    }

    bool operator==(const GameTimeSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
