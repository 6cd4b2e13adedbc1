/*
 * Registers the services that find, read, parse, migrate, create and write savegames.
 * ProjectInstaller installs them in the project context, so they outlast a single savegame scene,
 * and SavegameInstaller later resolves the loader service from there to obtain the scene's
 * savegame. The debug flag given to the constructor affects one choice only, that of the
 * serializer settings.
 */
#include "app/SavegameServicesInstaller.h"

#include "foundation/savegame/LocalSavegameFetcher.h"
#include "foundation/savegame/LocalSavegameFileWriter.h"
#include "foundation/savegame/LocalSaver.h"
#include "foundation/savegame/MigrationObjectCreator.h"
#include "foundation/savegame/MigrationService.h"
#include "foundation/savegame/SavegameFetcherUtility.h"
#include "foundation/savegame/SavegameLoader.h"
#include "foundation/savegame/TextSavegameFetcher.h"
#include "app/MigrationsInstaller.h"
#include "platform/engine/BackgroundFileWriter.h"
#include "shell/savegame/CurrentSavegameVersionProvider.h"
#include "shell/savegame/SavegameFactory.h"
#include "shell/savegame/SavegameJsonParser.h"
#include "shell/savegame/SavegameLoaderService.h"
#include "shell/savegame/SavegamePathProvider.h"
#include "shell/savegame/UnreadableSavegameArchive.h"
#include "shell/savegame/json/DebugJsonSerializerSettingsProvider.h"
#include "shell/savegame/json/JsonConvertersProvider.h"
#include "shell/savegame/json/JsonSerializerSettingsProvider.h"
#include "shell/services/time/ApplicationTimeSavegameFactory.h"

namespace corvalla::app {

namespace fsave = foundation::savegame;

void SavegameServicesInstaller::InstallBindings(platform::di::Context& context) {
    context.BindInterfacesTo<shell::savegame::SavegamePathProvider>().AsSingle();
    context.BindInterfacesTo<shell::savegame::SavegameJsonParser>().AsSingle();
    context.BindInterfacesTo<fsave::SavegameFetcherUtility>().AsSingle();
    context.BindInterfacesTo<fsave::LocalSavegameFetcher>().AsSingle();
    context.BindInterfacesTo<fsave::TextSavegameFetcher>().AsSingle();
    context.BindInterfacesTo<shell::savegame::CurrentSavegameVersionProvider>().AsSingle();
    context.BindInterfacesTo<fsave::SavegameLoader>().AsSingle();
    context.BindInterfacesTo<fsave::MigrationService>().AsSingle();
    context.BindInterfacesTo<fsave::MigrationObjectCreator>().AsSingle();
    // MigrationsInstaller adds no binding while the savegame version is 1; the call keeps a place
    // for version steps, next to the service that handles migrations.
    context.Install<MigrationsInstaller>();
    context.BindInterfacesTo<shell::savegame::SavegameLoaderService>().AsSingle();
    context.BindInterfacesTo<shell::savegame::UnreadableSavegameArchive>().AsSingle();
    context.BindInterfacesTo<shell::savegame::SavegameFactory>().AsSingle();
    context.BindInterfacesTo<shell::savegame::json::JsonConvertersProvider>().AsSingle();
    // Just one of the two providers is registered, so the serializer settings have a single
    // source. The debug one makes reading strict about unknown keys and writes nulls.
    if (isDebugBuild_) {
        context.BindInterfacesTo<shell::savegame::json::DebugJsonSerializerSettingsProvider>().AsSingle();
    } else {
        context.BindInterfacesTo<shell::savegame::json::JsonSerializerSettingsProvider>().AsSingle();
    }
    // Bound under its own class, not under interfaces, so consumers must ask for
    // BackgroundFileWriter itself. As a single it is shared by those who do.
    context.Bind<platform::engine::BackgroundFileWriter>().AsSingle();
    context.BindInterfacesTo<fsave::LocalSavegameFileWriter>().AsSingle();
    // The interval of 5 seconds is handed over as an extra constructor argument, beside what the
    // container resolves for LocalSaver; changing the constant changes the saving rhythm without
    // touching that class.
    context.BindInterfacesTo<fsave::LocalSaver>().AsSingle().WithArguments(KSavingIntervalInSeconds);
    context.BindInterfacesTo<shell::services::time::ApplicationTimeSavegameFactory>().AsSingle();
}

}  // namespace corvalla::app
