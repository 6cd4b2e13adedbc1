#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::presentation::time_skip::views {

// Game scene: the night skip's offer panel drawn with its controller (made at start, so it answers
// panel requests), and the factory of its HUD bubble's controller.
class TimeSkipPanelInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::presentation::time_skip::views
