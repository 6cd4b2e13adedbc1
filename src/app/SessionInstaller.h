#pragma once

#include "platform/di/Context.h"

namespace corvalla::app {

// The game scene's offline timer, single and non-lazy. Its start hook runs after those of the
// game scene's data-asset installers, so the idle-cash pop-up listens before the first value.
class SessionInstaller {
public:
    void InstallBindings(platform::di::Context& context);
};

}  // namespace corvalla::app
