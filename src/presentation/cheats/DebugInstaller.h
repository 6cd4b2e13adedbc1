#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::presentation::cheats {

// Game scene, debug builds only: the cheat savegames panel's controller, the cheats of the debug
// console and their initializer. Other builds bind nothing.
class DebugInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::presentation::cheats
