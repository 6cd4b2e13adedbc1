#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::presentation::hud::views {

// Game scene: the HUD view (made once, when the HUD controller starts), the cash display's
// controller factory, the HUD controller and the tap ring.
class HudInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::presentation::hud::views
