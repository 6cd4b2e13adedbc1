#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::world {

// The kinds of an area's effect lines in the area management panel. Cars is produced by no area.
enum class AreaInformationType : int {
    Cash = 1,
    Time = 2,
    Power = 3,
    Customers = 4,
    Tables = 5,
    Cars = 6,
};

constexpr auto EnumMembersOf(AreaInformationType) {
    using enum AreaInformationType;
    using Member = foundation::extensions::EnumMember<AreaInformationType>;
    return std::array{Member{Cash, "Cash"},           Member{Time, "Time"},     Member{Power, "Power"},
                      Member{Customers, "Customers"}, Member{Tables, "Tables"}, Member{Cars, "Cars"}};
}

}  // namespace corvalla::world
