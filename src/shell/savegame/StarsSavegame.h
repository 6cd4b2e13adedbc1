/*
 * Holds one counter and the field list that names it for the JSON code.
 */
#pragma once

#include <tuple>

#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// Star experience gained so far.
struct StarsSavegame {
    // SavegameRepair::Apply raises a negative loaded value to 0.
    int GainedExperience = 0;

    static constexpr auto Fields() {
        return std::tuple{json::Field("GainedExperience", &StarsSavegame::GainedExperience)};
    }

    bool operator==(const StarsSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
