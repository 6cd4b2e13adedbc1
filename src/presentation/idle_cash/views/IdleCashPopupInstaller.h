#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::presentation::idle_cash::views {

// Game scene: the idle-cash pop-up drawn, for the pop-up's controller.
class IdleCashPopupInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::presentation::idle_cash::views
