/*
 * Gives each scene the integer that the scene service casts it to when asking the engine for a
 * load or unload, and pairs it with a name for printing.
 */
#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::shell::services::scenes {

// The game's scenes by build index.
enum class SceneIndex : int {
    Init = 0,
    LoadingScreen = 1,
    Savegame = 2,
    Game = 3,
};

constexpr auto EnumMembersOf(SceneIndex) {
    using enum SceneIndex;
    using Member = foundation::extensions::EnumMember<SceneIndex>;
    return std::array{Member{Init, "Init"}, Member{LoadingScreen, "LoadingScreen"},
                      Member{Savegame, "Savegame"}, Member{Game, "Game"}};
}

}  // namespace corvalla::shell::services::scenes
