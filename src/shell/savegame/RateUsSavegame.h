#pragma once

#include <tuple>

#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// Whether the player has answered the rate-us question.
struct RateUsSavegame {
    bool HasSeenRateUsPanel = false;

    static constexpr auto Fields() {
        return std::tuple{json::Field("HasSeenRateUsPanel", &RateUsSavegame::HasSeenRateUsPanel)};
    }

    bool operator==(const RateUsSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
