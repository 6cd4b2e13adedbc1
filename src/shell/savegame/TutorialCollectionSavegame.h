/*
 * Wraps the list of tutorial records so that it is saved under a named field.
 */
#pragma once

#include <tuple>
#include <vector>

#include "shell/savegame/TutorialSavegame.h"
#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// One record per tutorial type.
struct TutorialCollectionSavegame {
    // SavegameStructure::Check accepts the records in any order but refuses a missing or repeated
    // type.
    std::vector<TutorialSavegame> TutorialSavegames;

    static constexpr auto Fields() {
        return std::tuple{json::Field("TutorialSavegames", &TutorialCollectionSavegame::TutorialSavegames)};
    }

    bool operator==(const TutorialCollectionSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
