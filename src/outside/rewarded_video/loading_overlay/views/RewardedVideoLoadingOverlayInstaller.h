#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::outside::rewarded_video::loading_overlay::views {

// Game scene: the loading overlay's model, then its controller (which hides the overlay at start), and the overlay.
class RewardedVideoLoadingOverlayInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::outside::rewarded_video::loading_overlay::views
