#pragma once

#include <memory>

#include "actors/layout/WorldLayout.h"
#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::presentation::management::views {

// Game scene: the build panel with its items and controllers, and the build button on the office.
class ManagementInstaller final : public platform::di::IInstaller {
public:
    explicit ManagementInstaller(platform::core::Vector2 officeButtonPosition) : officeButtonPosition_(officeButtonPosition) {}
    // The office button stands on the office's floor, a little above its middle.
    static platform::core::Vector2 OfficeButtonPosition(const actors::layout::WorldLayout& layout);

    void InstallBindings(platform::di::Context& context) override;

private:
    platform::core::Vector2 officeButtonPosition_;
};

}  // namespace corvalla::presentation::management::views
