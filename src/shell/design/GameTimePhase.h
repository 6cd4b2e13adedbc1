#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::shell::design {

// The phases of the game day. Kept with the design data, which is the first to need them, until
// the game clock has a home of its own.
enum class GameTimePhase : int {
    Dawn = 0,
    Morning = 1,
    Midday = 2,
    Afternoon = 3,
    Evening = 4,
    Night = 5,
};

constexpr auto EnumMembersOf(GameTimePhase) {
    using enum GameTimePhase;
    using Member = foundation::extensions::EnumMember<GameTimePhase>;
    return std::array{Member{Dawn, "Dawn"},           Member{Morning, "Morning"}, Member{Midday, "Midday"},
                      Member{Afternoon, "Afternoon"}, Member{Evening, "Evening"}, Member{Night, "Night"}};
}

}  // namespace corvalla::shell::design
