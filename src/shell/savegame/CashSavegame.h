/*
 * Holds a single amount and names it for saving.
 */
#pragma once

#include <tuple>

#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// The player's cash.
struct CashSavegame {
    double Cash = 0.0;

    static constexpr auto Fields() { return std::tuple{json::Field("Cash", &CashSavegame::Cash)}; }

    // Compares the doubles exactly, so even a tiny rounding difference makes two records unequal.
    bool operator==(const CashSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
