#pragma once

#include <tuple>

#include "foundation/savegame/SerializableTimestamp.h"
#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// When the game was last saved at a pause, a quit or a replacement (UTC). 0 ticks: never stamped.
struct ApplicationTimeSavegame {
    foundation::savegame::SerializableTimestamp LastSavedTimeStamp;

    static constexpr auto Fields() {
        return std::tuple{json::Field("LastSavedTimeStamp", &ApplicationTimeSavegame::LastSavedTimeStamp)};
    }

    bool operator==(const ApplicationTimeSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
