#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::economy::staff {

// The kinds of staff the player hires. There is no member 0.
enum class StaffType : int {
    Waiter = 1,
    Cleaner = 2,
    Chef = 3,
    Host = 4,
};

constexpr auto EnumMembersOf(StaffType) {
    using enum StaffType;
    using Member = foundation::extensions::EnumMember<StaffType>;
    return std::array{Member{Waiter, "Waiter"}, Member{Cleaner, "Cleaner"}, Member{Chef, "Chef"},
                      Member{Host, "Host"}};
}

}  // namespace corvalla::economy::staff
