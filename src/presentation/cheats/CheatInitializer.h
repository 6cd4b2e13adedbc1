#pragma once

#include "platform/di/Dependencies.h"

namespace corvalla::presentation::cheats {

// Made once at the game scene's start in debug builds, after every cheat container.
class CheatInitializer final {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<>;
};

}  // namespace corvalla::presentation::cheats
