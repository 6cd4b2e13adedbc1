#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace corvalla::presentation::tutorials::views {

// Game scene: the tutorial's arrow and dialog, its models and the factories of its steps.
class TutorialsInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::presentation::tutorials::views
