#pragma once

#include "platform/di/Installer.h"

namespace corvalla::app {

// The savegame scene's context, in this order:
//   1. its disposer bag (DisposerType Savegame);
//   2. SavegameInstaller: the loaded savegame and the save scheduler;
//   3. PersistenceInstaller: making it reads the savegame file, here, while the context is built;
//   4. AnalyticsInstaller: AnalyticsService, SessionService, DataPlatformAnalyticsProvider;
//   5. PanelFrameworkInstaller.
class SavegameSceneInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::app
