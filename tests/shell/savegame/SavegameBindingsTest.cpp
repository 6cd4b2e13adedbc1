/*
 * Builds three nested container contexts, project, savegame scene and game, and runs a first start
 * and a pause through them. Resolving the savegame in the middle context calls the loader service
 * bound in the outer one, which has no file to read and so yields a new game. The services of the
 * inner contexts then work on that one shared object, and the pause writes it to disk, where the
 * test reads it back. Contexts start from the outside in and end from the inside out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/events/RecordingLogger.h"
#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "foundation/savegame/LocalSavegameFetcher.h"
#include "foundation/savegame/LocalSavegameFileWriter.h"
#include "foundation/savegame/LocalSaver.h"
#include "foundation/savegame/MigrationObjectCreator.h"
#include "foundation/savegame/MigrationService.h"
#include "foundation/savegame/SavegameFetcherUtility.h"
#include "foundation/savegame/SavegameLoader.h"
#include "foundation/savegame/SavegameScheduler.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "foundation/savegame/TextSavegameFetcher.h"
#include "platform/di/Context.h"
#include "platform/engine/BackgroundFileWriter.h"
#include "platform/engine/FileSystem.h"
#include "shell/ShellTestSupport.h"
#include "shell/savegame/CurrentSavegameVersionProvider.h"
#include "shell/savegame/SavegameFactory.h"
#include "shell/savegame/SavegameJsonParser.h"
#include "shell/savegame/SavegameLoaderService.h"
#include "shell/savegame/SavegamePathProvider.h"
#include "shell/savegame/ShippedDesignData.h"
#include "shell/savegame/UnreadableSavegameArchive.h"
#include "shell/savegame/json/JsonConvertersProvider.h"
#include "shell/savegame/json/JsonSerializerSettingsProvider.h"
#include "shell/services/sessions/SessionConfig.h"
#include "shell/services/sessions/SessionService.h"
#include "shell/services/time/ApplicationTimePersistence.h"
#include "shell/services/time/ApplicationTimeSavegameFactory.h"
#include "shell/services/time/OfflineTimer.h"
#include "shell/services/time/TimeService.h"

// The savegame content, time and session classes composed by the container the way the game's
// installers bind them: their declared dependencies resolve, and a first start runs end to end.
namespace corvalla::shell::savegame {
namespace {

namespace di = platform::di;
namespace fsave = foundation::savegame;
using foundation::lifetime::DisposerExtensionsUtil;
using foundation::lifetime::DisposerType;

TEST(SavegameBindingsTest, ProjectSavegameAndGameContextsResolve) {
    // Declared first and so destroyed last, after the contexts that write into it. It also makes
    // this a first start, as it holds no savegame yet.
    fsave::testing::TempDirectory directory;
    const auto& design = testing::Shipped();
    auto logger = std::make_shared<foundation::testing::RecordingLogger>();
    // Stamps come from this clock, not from the machine's, so the checks below can compare times
    // exactly.
    auto scheduler =
        shell::testing::SchedulerAt(platform::time::DateTime(2025, 6, 1, platform::time::DateTimeKind::Utc));
    auto dispatcher = std::make_shared<shell::testing::FakeDispatcher>();

    auto project = di::Context::CreateRoot("Project");
    // The test keeps its own pointers to the scheduler and the dispatcher. Moving the clock or
    // raising a pause from outside therefore reaches the same objects that the container hands to
    // the services.
    project->Bind<foundation::logging::ILogger>().FromInstance(logger);
    project->Bind<platform::rx::IScheduler>().FromInstance(scheduler);
    project->Bind<foundation::events::IDispatcher>().FromInstance(dispatcher);
    // Both application directories are the temporary one, so the file written on pause can be
    // looked up there directly.
    project->BindInstance(
        std::make_shared<platform::engine::AppDirectories>(directory.Path(), directory.Path()));
    // These nine interfaces are the design data that SavegameFactory needs to make a new game.
    // Without one of them the factory could not be resolved, and neither could the savegame.
    project->Bind<world::restaurant::IRestaurantData>().FromInstance(design.restaurant);
    project->Bind<economy::staff::IAreaStaffData>().FromInstance(design.staff);
    project->Bind<world::rooms::IRoomUnlockData>().FromInstance(design.rooms);
    project->Bind<world::area_data::IDiningRoomData>().FromInstance(design.diningRoom);
    project->Bind<world::area_data::ICleaningRoomData>().FromInstance(design.cleaning);
    project->Bind<world::area_data::IKitchenData>().FromInstance(design.kitchen);
    project->Bind<world::area_data::ILobbyData>().FromInstance(design.lobby);
    project->Bind<world::area_data::IPowerGenerationData>().FromInstance(design.power);
    project->Bind<world::area_data::IBathroomData>().FromInstance(design.bathroom);
    // Each of the three contexts binds disposers under its own type, so every lifetime has its own
    // set.
    DisposerExtensionsUtil::BindDisposers(*project, DisposerType::Project, "");
    project->BindInterfacesTo<services::time::TimeService>().AsSingle();
    project->BindInterfacesTo<services::time::ApplicationTimeSavegameFactory>().AsSingle();
    project->BindInterfacesTo<json::JsonConvertersProvider>().AsSingle();
    project->BindInterfacesTo<json::JsonSerializerSettingsProvider>().AsSingle();
    project->BindInterfacesTo<SavegameJsonParser>().AsSingle();
    project->BindInterfacesTo<CurrentSavegameVersionProvider>().AsSingle();
    project->BindInterfacesTo<SavegamePathProvider>().AsSingle();
    project->Bind<fsave::ISavegameFetcherUtility>().To<fsave::SavegameFetcherUtility>().AsSingle();
    project->Bind<fsave::ISavegameFetcher>().To<fsave::LocalSavegameFetcher>().AsSingle();
    project->Bind<fsave::ITextSavegameFetcher>().To<fsave::TextSavegameFetcher>().AsSingle();
    project->Bind<fsave::IMigrationObjectCreator>().To<fsave::MigrationObjectCreator>().AsSingle();
    project->Bind<fsave::IMigrationService>().To<fsave::MigrationService>().AsSingle();
    project->Bind<fsave::ISavegameLoader>().To<fsave::SavegameLoader>().AsSingle();
    project->BindInstance(
        std::make_shared<platform::engine::MainThreadQueue>(std::make_shared<platform::engine::ErrorBoundary>()));
    project->Bind<platform::engine::BackgroundFileWriter>().AsSingle();
    project->Bind<fsave::ISavegameFileWriter>().To<fsave::LocalSavegameFileWriter>().AsSingle();
    project->Bind<fsave::ISavegameSaver>().To<fsave::LocalSaver>().AsSingle().WithArguments(5);
    project->BindInterfacesTo<UnreadableSavegameArchive>().AsSingle();
    project->BindInterfacesTo<SavegameFactory>().AsSingle();
    project->BindInterfacesTo<SavegameLoaderService>().AsSingle();
    project->Start();

    auto savegameScene = project->CreateChild("Savegame");
    DisposerExtensionsUtil::BindDisposers(*savegameScene, DisposerType::Savegame, "");
    // Loading happens when the savegame is first resolved. AsSingle keeps the result, so the
    // concrete type and ISavegame lead to one object; a second load would leave services changing
    // a savegame that is never saved.
    savegameScene->Bind<Savegame, fsave::ISavegame>()
        .FromMethod(
            [](di::Context& context) { return context.Resolve<ISavegameLoaderService>()->LoadLocal(); })
        .AsSingle();
    savegameScene->Bind<ApplicationTimeSavegame>()
        .FromMethod([](di::Context& context) {
            auto savegame = context.Resolve<Savegame>();
            // This pointer shares ownership of the whole savegame but points at the part inside
            // it. The savegame stays alive as long as the part is in use, and a stamp written
            // through it lands in the object that is saved. A copy of the part would lose the
            // stamp.
            return std::shared_ptr<ApplicationTimeSavegame>(savegame,
                                                            &savegame->Data.ApplicationTimeSavegame);
        })
        .AsSingle();
    savegameScene->BindInterfacesTo<fsave::SavegameScheduler>().AsSingle();
    savegameScene->BindInterfacesTo<services::time::ApplicationTimePersistence>().AsSingle();
    savegameScene->Bind<services::sessions::ISessionConfig>().FromInstance(
        std::make_shared<services::sessions::SessionConfig>(300, 10));
    savegameScene->BindInterfacesTo<services::sessions::SessionService>().AsSingle();
    savegameScene->Start();

    auto game = savegameScene->CreateChild("Game");
    DisposerExtensionsUtil::BindDisposers(*game, DisposerType::Game, "");
    // Nothing in this context asks for the timer while it starts, so NonLazy is what has it
    // created by then instead of at the first Resolve.
    game->BindInterfacesTo<services::time::OfflineTimer>().AsSingle().NonLazy();
    game->Start();

    // A first start: no file, a new game stamped now, one session, no time away.
    const auto savegame = savegameScene->Resolve<Savegame>();
    EXPECT_EQ(savegame->Data.SessionSavegame.UniqueDaysPlayed, 1);
    // The clock has not moved since the new game was stamped, so the time away is exactly 0.
    EXPECT_EQ(game->Resolve<services::time::IOfflineTimeProvider>()->OfflineSeconds().Value(), 0);

    // A pause stamps and saves; the file holds this savegame.
    scheduler->AdvanceWallClock(std::chrono::seconds(42));
    dispatcher->Pause();
    EXPECT_EQ(savegame->Data.ApplicationTimeSavegame.LastSavedTimeStamp.Time(),
              shell::testing::WallNow(*scheduler));
    EXPECT_EQ(savegame->Data.SessionSavegame.SessionEndTimestampTicks,
              shell::testing::WallNow(*scheduler).Ticks());
    // The file is read as soon as Pause() returns, with no wait between, so the save has to be
    // complete by then. Comparing whole savegames also covers the parts that the checks above do
    // not name.
    const auto written = project->Resolve<fsave::ISavegameJsonParser>()->FromJson<Savegame>(
        platform::engine::FileSystem::ReadAllText(directory.Path() / "savegame.json").Value());
    EXPECT_EQ(*written, *savegame);

    // Inner contexts end first because their services use objects that belong to the outer ones.
    game->End();
    savegameScene->End();
    project->End();
}

}  // namespace
}  // namespace corvalla::shell::savegame
