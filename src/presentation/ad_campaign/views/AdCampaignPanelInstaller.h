#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::presentation::ad_campaign::views {

// Game scene: the HUD's boost button factory and the boost panel with its controller.
class AdCampaignPanelInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::presentation::ad_campaign::views
