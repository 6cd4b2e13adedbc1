#pragma once

#include "platform/di/Installer.h"

namespace corvalla::app {

// The init scene's context: InitSceneInitializer, single (its start hook begins the scene chain).
class InitSceneInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::app
