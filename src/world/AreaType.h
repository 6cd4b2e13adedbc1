/*
 * Numbers the restaurant's areas from 1 to 9 without a gap and pairs each number with its name.
 */
#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::world {

// The areas of the restaurant. There is no member 0.
enum class AreaType : int {
    // RequiresPower in AbstractRoomImporter accepts 1 to 9 by number, so a new member needs that
    // bound raised as well as an entry in EnumMembersOf.
    Dining = 1,
    Cleaning = 2,
    Kitchen = 3,
    Parking = 4,
    Lobby = 5,
    Power = 6,
    Office = 7,
    Bathroom = 8,
    MilkshakeBar = 9,
};

constexpr auto EnumMembersOf(AreaType) {
    using enum AreaType;
    using Member = foundation::extensions::EnumMember<AreaType>;
    return std::array{
        Member{Dining, "Dining"},   Member{Cleaning, "Cleaning"}, Member{Kitchen, "Kitchen"},
        Member{Parking, "Parking"}, Member{Lobby, "Lobby"},       Member{Power, "Power"},
        Member{Office, "Office"},   Member{Bathroom, "Bathroom"}, Member{MilkshakeBar, "MilkshakeBar"}};
}

}  // namespace corvalla::world
