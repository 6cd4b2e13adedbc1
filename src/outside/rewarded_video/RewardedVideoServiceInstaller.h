#pragma once

#include "platform/di/Installer.h"

namespace corvalla::outside::rewarded_video {

// Project context: the fallback network, the desktop advertisement SDK and its network, and the
// rewarded-video service (made at start).
class RewardedVideoServiceInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::outside::rewarded_video
