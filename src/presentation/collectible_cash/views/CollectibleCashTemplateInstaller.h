#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::presentation::collectible_cash::views {

// Game scene: the tip jar's view, a new one for whoever asks, made in the lobby of the world view.
class CollectibleCashTemplateInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::presentation::collectible_cash::views
