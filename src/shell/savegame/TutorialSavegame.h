/*
 * Holds one tutorial's type, state and step, with the field list that names them for the JSON
 * code.
 */
#pragma once

#include <tuple>

#include "presentation/tutorials/TutorialState.h"
#include "presentation/tutorials/TutorialType.h"
#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// The progress of one tutorial.
struct TutorialSavegame {
    // The empty braces set the enum to its zero value, so a fresh record holds no indeterminate
    // data.
    presentation::tutorials::TutorialType TutorialId{};
    presentation::tutorials::TutorialState State{};
    // Must be 0 or more, or SavegameStructure::Check refuses the savegame.
    int CurrentStepIndex = 0;

    static constexpr auto Fields() {
        return std::tuple{json::Field("TutorialId", &TutorialSavegame::TutorialId),
                          json::Field("State", &TutorialSavegame::State),
                          json::Field("CurrentStepIndex", &TutorialSavegame::CurrentStepIndex)};
    }

    bool operator==(const TutorialSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
