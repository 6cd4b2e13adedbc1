/*
 * Identifies a tutorial by an integer-backed value and lists each value with its name, so a new
 * enumerator needs an entry in EnumMembersOf too.
 */
#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::presentation::tutorials {

// The game's tutorials.
enum class TutorialType : int {
    StartGameTutorial = 0,
};

constexpr auto EnumMembersOf(TutorialType) {
    using enum TutorialType;
    using Member = foundation::extensions::EnumMember<TutorialType>;
    return std::array{Member{StartGameTutorial, "StartGameTutorial"}};
}

}  // namespace corvalla::presentation::tutorials
