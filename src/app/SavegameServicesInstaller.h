#pragma once

#include "platform/di/Context.h"
#include "platform/di/Dependencies.h"

namespace corvalla::app {

// The savegame machinery of the project, all single under their interfaces, in this order:
// SavegamePathProvider, SavegameJsonParser, SavegameFetcherUtility, LocalSavegameFetcher,
// TextSavegameFetcher, CurrentSavegameVersionProvider, SavegameLoader, MigrationService,
// MigrationObjectCreator, MigrationsInstaller, SavegameLoaderService (with the archive that keeps
// unreadable files), SavegameFactory, JsonConvertersProvider, the serializer settings (debug or
// release, chosen here once), LocalSavegameFileWriter, LocalSaver (every 5 seconds),
// ApplicationTimeSavegameFactory.
class SavegameServicesInstaller {
public:
    static constexpr int KSavingIntervalInSeconds = 5;

    using Dependencies = platform::di::Deps<platform::di::Arg<bool>>;
    explicit SavegameServicesInstaller(bool isDebugBuild) : isDebugBuild_(isDebugBuild) {}

    void InstallBindings(platform::di::Context& context);

private:
    bool isDebugBuild_;
};

}  // namespace corvalla::app
