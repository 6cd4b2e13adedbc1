#pragma once

#include "platform/di/Context.h"
#include "platform/di/Installer.h"
#include "presentation/effects/views/SortingZones.h"

namespace corvalla::presentation::effects::views {

// Game scene: the sorting zones, run every frame over the scene's sorting triggers.
class SortingZonesInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override {
        context.BindInterfacesAndSelfTo<SortingZones>().AsSingle();
    }
};

}  // namespace corvalla::presentation::effects::views
