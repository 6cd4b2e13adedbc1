#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::presentation::instant_cash::views {

// Game scene: the VIP offer panel drawn, and the factory of the guest's HUD bubble controller.
class InstantCashPanelInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::presentation::instant_cash::views
