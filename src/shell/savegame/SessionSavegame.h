#pragma once

#include <cstdint>
#include <tuple>

#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// Session times and play-time counters, in ticks of 100 ns (UTC times count from year 1).
struct SessionSavegame {
    std::int64_t SessionStartTimestampTicks = 0;
    std::int64_t SessionEndTimestampTicks = 0;  // the last pause, quit or end of the savegame scene
    std::int64_t OverallPlayTimeTicks = 0;
    std::int64_t SessionTimeCountedTicks = 0;
    std::int64_t LastSessionTimeTicks = 0;
    int UniqueDaysPlayed = 0;

    static constexpr auto Fields() {
        return std::tuple{
            json::Field("SessionStartTimestampTicks", &SessionSavegame::SessionStartTimestampTicks),
            json::Field("SessionEndTimestampTicks", &SessionSavegame::SessionEndTimestampTicks),
            json::Field("OverallPlayTimeTicks", &SessionSavegame::OverallPlayTimeTicks),
            json::Field("SessionTimeCountedTicks", &SessionSavegame::SessionTimeCountedTicks),
            json::Field("LastSessionTimeTicks", &SessionSavegame::LastSessionTimeTicks),
            json::Field("UniqueDaysPlayed", &SessionSavegame::UniqueDaysPlayed)};
    }

    bool operator==(const SessionSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
