#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::world::dining_room {

// The two kinds of dining table; the kind decides the seats and the group size.
enum class TableType : int {
    Small = 0,
    Big = 1,
};

constexpr auto EnumMembersOf(TableType) {
    using enum TableType;
    using Member = foundation::extensions::EnumMember<TableType>;
    return std::array{Member{Small, "Small"}, Member{Big, "Big"}};
}

}  // namespace corvalla::world::dining_room
