#pragma once

#include <array>
#include <string>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::foundation::lifetime {

// The kind of context a disposer bag belongs to.
enum class DisposerType : int {
    Game = 0,
    Savegame = 1,
    Project = 2,
    SubContext = 3,
};

constexpr auto EnumMembersOf(DisposerType) {
    using enum DisposerType;
    using Member = extensions::EnumMember<DisposerType>;
    return std::array{Member{Game, "Game"}, Member{Savegame, "Savegame"}, Member{Project, "Project"},
                      Member{SubContext, "SubContext"}};
}

struct DisposerTypeExtensions {
    // The type's name in a console colour tag, e.g. "<color=#00BFFFFF>Game</color>". Throws
    // ArgumentOutOfRangeError naming "type" for a value outside the enumeration.
    static std::string ToColoredDisposerName(DisposerType type);
};

}  // namespace corvalla::foundation::lifetime
