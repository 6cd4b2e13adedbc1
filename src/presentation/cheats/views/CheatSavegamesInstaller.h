#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::presentation::cheats::views {

// The game scene's cheat savegames panel view and its entries' factory, bound in every build and
// made only when asked for: the panel's controller is bound in debug builds alone
// (DebugInstaller).
class CheatSavegamesInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::presentation::cheats::views
