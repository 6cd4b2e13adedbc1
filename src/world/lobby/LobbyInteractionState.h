#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::world::lobby {

// Where a lobby queue spot is on the road of one guest group.
enum class LobbyInteractionState : int {
    Empty = 0,
    Reserved = 1,
    Queued = 2,
    InProgress = 3,
    Completed = 4,
};

constexpr auto EnumMembersOf(LobbyInteractionState) {
    using enum LobbyInteractionState;
    using Member = foundation::extensions::EnumMember<LobbyInteractionState>;
    return std::array{Member{Empty, "Empty"}, Member{Reserved, "Reserved"}, Member{Queued, "Queued"},
                      Member{InProgress, "InProgress"}, Member{Completed, "Completed"}};
}

}  // namespace corvalla::world::lobby
