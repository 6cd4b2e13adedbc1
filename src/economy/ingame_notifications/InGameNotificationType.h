#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::economy::ingame_notifications {

// The kinds of HUD toast: wages paid at a shift end, revenue reported by an area.
enum class InGameNotificationType : int {
    Wage = 0,
    Revenue = 1,
};

constexpr auto EnumMembersOf(InGameNotificationType) {
    using enum InGameNotificationType;
    using Member = foundation::extensions::EnumMember<InGameNotificationType>;
    return std::array{Member{Wage, "Wage"}, Member{Revenue, "Revenue"}};
}

}  // namespace corvalla::economy::ingame_notifications
