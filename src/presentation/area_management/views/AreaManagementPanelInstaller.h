#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::presentation::area_management::views {

// Game scene: the area management panel with its upgrades and staff tabs, their models and
// controllers, and the drawn open-panel buttons of the rooms and tables.
class AreaManagementPanelInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::presentation::area_management::views
