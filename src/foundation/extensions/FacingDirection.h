#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::foundation::extensions {

// Where an actor looks: eight 45-degree sectors, counter-clockwise from the positive x axis.
enum class FacingDirection : int {
    Right = 0,
    UpRight = 1,
    Up = 2,
    UpLeft = 3,
    Left = 4,
    DownLeft = 5,
    Down = 6,
    DownRight = 7,
};

constexpr auto EnumMembersOf(FacingDirection) {
    using enum FacingDirection;
    using Member = EnumMember<FacingDirection>;
    return std::array{Member{Right, "Right"},   Member{UpRight, "UpRight"},    Member{Up, "Up"},
                      Member{UpLeft, "UpLeft"}, Member{Left, "Left"},          Member{DownLeft, "DownLeft"},
                      Member{Down, "Down"},     Member{DownRight, "DownRight"}};
}

}  // namespace corvalla::foundation::extensions
