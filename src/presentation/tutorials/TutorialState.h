#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::presentation::tutorials {

// Where a tutorial stands; stored in the savegame as its integer value.
enum class TutorialState : int {
    None = 0,
    Running = 1,
    Completed = 2,
};

constexpr auto EnumMembersOf(TutorialState) {
    using enum TutorialState;
    using Member = foundation::extensions::EnumMember<TutorialState>;
    return std::array{Member{None, "None"}, Member{Running, "Running"}, Member{Completed, "Completed"}};
}

}  // namespace corvalla::presentation::tutorials
