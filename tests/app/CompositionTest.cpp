/*
 * Builds the whole game in a test harness and checks how its dependency contexts are wired:
 * project at the top, savegame scene below it, game scene below that. Tests of the full chain call
 * Start and run frames until both scenes are loaded, while tests of the project context alone only
 * call Build. State passes between runs through savegame files in the fixture's temporary
 * directory, so a second harness on the same directory continues where the first one quit. Time is
 * driven by frames and a wall clock the tests control, which is why waits are written as frame
 * counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "foundation/savegame/ISavegameFileWriter.h"
#include "foundation/savegame/ISavegameReplacerService.h"
#include "foundation/savegame/ISavegameScheduler.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "foundation/timing/ISyncedCountdownTimer.h"
#include "outside/debug/IDebugService.h"
#include "outside/rewarded_video/IRewardedVideoService.h"
#include "platform/di/Hooks.h"
#include "platform/engine/FileSystem.h"
#include "app/GameHarness.h"
#include "app/SavegameInstaller.h"
#include "shell/savegame/Savegame.h"
#include "shell/savegame/json/DebugJsonSerializerSettingsProvider.h"
#include "shell/savegame/json/JsonSerializerSettingsProvider.h"
#include "shell/services/network/INetworkConnectionService.h"
#include "shell/services/preferences/IPreferences.h"
#include "shell/services/scenes/ISceneManagementService.h"
#include "shell/services/scenes/views/ScreenTransitionView.h"
#include "shell/services/time/IApplicationTimePersistence.h"
#include "shell/services/time/IOfflineTimeProvider.h"

namespace corvalla::app {
namespace {

namespace di = platform::di;
using shell::services::scenes::SceneIndex;
using ::testing::ElementsAre;
using testing::GameHarness;
using testing::HarnessOptions;
using ::testing::HasSubstr;

// The scenes that must be loaded before a test may ask for their contexts; RunUntilLoaded takes
// this list as its goal.
const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// The ordered variant of the JSON type keeps keys in file order. The plain one sorts them by name,
// and the check on the order of the records would then compare the wrong thing.
nlohmann::ordered_json ReadJson(const std::filesystem::path& file) {
    return nlohmann::ordered_json::parse(platform::engine::FileSystem::ReadAllText(file).Value());
}

// Records what the offline timer publishes, from its own start hook on.
class OfflineListener final : public di::IInitializable {
public:
    OfflineListener(std::shared_ptr<shell::services::time::IOfflineTimeProvider> offline,
                    std::shared_ptr<std::vector<std::int64_t>> seen)
        : offline_(std::move(offline)), seen_(std::move(seen)) {}
    // The callback captures the shared vector and not the listener, so recording does not depend
    // on the listener's address.
    void Initialize() override {
        subscription_ = offline_->OfflineSeconds().Subscribe(
            [seen = seen_](std::int64_t value) { seen->push_back(value); });
    }
    // Ends the recording together with the listener. The subscription is filled only by
    // Initialize, so a listener has to be initialized before it is destroyed.
    ~OfflineListener() override { subscription_->Dispose(); }

private:
    std::shared_ptr<shell::services::time::IOfflineTimeProvider> offline_;
    // Shared with the test body, which reads the values after the contexts have run.
    std::shared_ptr<std::vector<std::int64_t>> seen_;
    platform::rx::DisposablePtr subscription_;
};

// Carries the test's vector into a context that the test does not build itself. The game scene
// receives this installer through the harness options.
class OfflineListenerInstaller final : public di::IInstaller {
public:
    explicit OfflineListenerInstaller(std::shared_ptr<std::vector<std::int64_t>> seen)
        : seen_(std::move(seen)) {}
    void InstallBindings(di::Context& context) override {
        // A factory is used because the vector comes from the test and not from the container. The
        // time provider is resolved only when the listener is created, from the context doing the
        // creating.
        context.Bind<OfflineListener>()
            .FromMethod([seen = seen_](di::Context& c) {
                return std::make_shared<OfflineListener>(
                    c.Resolve<shell::services::time::IOfflineTimeProvider>(), seen);
            })
            .AsSingle();
    }

private:
    std::shared_ptr<std::vector<std::int64_t>> seen_;
};

class CompositionTest : public ::testing::Test {
protected:
    // Options made within one test point at the same directory. Two harnesses started one after
    // the other therefore share their savegame files.
    HarnessOptions Options() const {
        HarnessOptions options;
        options.directory = directory_.Path();
        return options;
    }

    // GoogleTest makes a new fixture for each test, so tests do not see each other's files. As a
    // fixture member it also outlives the harnesses, which are locals of the test bodies.
    foundation::savegame::testing::TempDirectory directory_;
};

TEST_F(CompositionTest, TheStartChainNestsTheContextsAndAQuitSavesTheTwelveRecords) {
    GameHarness game(Options());
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    auto savegameScene = game.SceneContext(SceneIndex::Savegame);
    auto gameScene = game.SceneContext(SceneIndex::Game);
    // Parents are compared by address, so a context that was merely equivalent but built a second
    // time would fail.
    EXPECT_EQ(savegameScene->Parent(), game.Project().get());
    EXPECT_EQ(gameScene->Parent(), savegameScene.get());
    EXPECT_TRUE(game.log->errors.empty()) << "a first start is no error";

    auto savegame = savegameScene->Resolve<shell::savegame::Savegame>();
    EXPECT_EQ(game.Project()->Resolve<shell::services::preferences::IPreferences>()->SavegameId(),
              savegame->Id);
    // This also proves that the file read below was written by the quit and not by an earlier
    // save.
    EXPECT_FALSE(platform::engine::FileSystem::Exists(game.SavegameFile())) << "a new game waits for a save";

    // Moves the wall clock away from the start, so a timestamp left over from start-up cannot pass
    // for one taken at the quit.
    game.scheduler->AdvanceWallClock(std::chrono::seconds(30));
    game.Quit();
    const auto file = ReadJson(game.SavegameFile());
    EXPECT_EQ(file["Id"], savegame->Id);
    std::vector<std::string> records;
    for (const auto& [key, value] : file["Data"].items()) {
        records.push_back(key);
    }
    // ElementsAre checks order as well as names. Adding, removing or moving a record changes the
    // saved format and has to be repeated here.
    EXPECT_THAT(records, ElementsAre("TutorialCollectionSavegame", "CashSavegame", "ApplicationTimeSavegame",
                                     "SessionSavegame", "IdleSavegame", "GameTimeSavegame", "StarsSavegame",
                                     "AllAreaStaffSavegame", "AllDiningTablesSavegame", "AllRoomsSavegame",
                                     "RateUsSavegame", "AdCampaignSavegame"));
    // The savegame handle taken before the quit still gives access to the data in memory, where
    // this stamp is checked.
    EXPECT_EQ(savegame->Data.ApplicationTimeSavegame.LastSavedTimeStamp.Time(), game.WallNow())
        << "the quit stamps before it saves";
    // Read from the file on purpose: an end time set only after writing would be right in memory
    // and missing on disk.
    EXPECT_EQ(file["Data"]["SessionSavegame"]["SessionEndTimestampTicks"].get<std::int64_t>(),
              game.WallNow().Ticks())
        << "the file written at quit holds the session's end";
}

TEST_F(CompositionTest, TheSaveSchedulerStartsWithItsSceneEvenWhenNothingAsksForIt) {
    GameHarness game(Options());
    // Build without Start creates the project context but does not run the scene chain, so the
    // savegame scene can be put together by hand below.
    game.root->Build();
    auto scene = game.Project()->CreateChild("Savegame");
    // The order is disposers, installer, then Start. Nothing here resolves the scheduler, so only
    // the start of the scene can bring it to life; if it were created on first request, no file
    // would appear.
    foundation::lifetime::DisposerExtensionsUtil::BindDisposers(
        *scene, foundation::lifetime::DisposerType::Savegame, "");
    scene->Install<SavegameInstaller>();
    scene->Start();

    // 5 * 60 + 2 = 302 frames, about 5.03 seconds at 60 frames a second. The two extra frames keep
    // rounding from ending the run just short of the interval.
    game.RunFrames(5 * 60 + 2);  // a little over 5 seconds of frames
    // The write happens outside the frame, so it is flushed before looking for the file. Without
    // this the check would race the writer.
    game.Project()->Resolve<foundation::savegame::ISavegameFileWriter>()->Flush();  // off the frame
    EXPECT_TRUE(platform::engine::FileSystem::Exists(game.SavegameFile()));
    scene->End();
}

TEST_F(CompositionTest, ReleaseAndDebugBuildsDifferInTheSerializerSettingsOnly) {
    for (const bool debug : {false, true}) {
        HarnessOptions options = Options();
        options.debugBuild = debug;
        GameHarness game(options);
        game.root->Build();
        auto settings = game.Project()->Resolve<shell::savegame::json::IJsonSerializerSettingsProvider>();
        // Both types are tested in both builds. If the debug provider derived from the release
        // one, the second cast would succeed in a debug build and fail the test.
        EXPECT_EQ(dynamic_cast<shell::savegame::json::DebugJsonSerializerSettingsProvider*>(settings.get()) !=
                      nullptr,
                  debug);
        EXPECT_EQ(
            dynamic_cast<shell::savegame::json::JsonSerializerSettingsProvider*>(settings.get()) != nullptr,
            !debug);
        EXPECT_NE(game.Project()->Resolve<shell::services::scenes::views::ScreenTransitionView>(), nullptr);
        // Resolves the timer twice and compares addresses. Binding it as a single instance would
        // make one consumer's countdown disturb another's.
        EXPECT_NE(game.Project()->Resolve<foundation::timing::ISyncedCountdownTimer>(),
                  game.Project()->Resolve<foundation::timing::ISyncedCountdownTimer>())
            << "every consumer gets its own countdown";
    }
}

TEST_F(CompositionTest, TheProjectKnowsItsBuildAndGrantsRewardedVideosThroughTheFallbackOnDesktop) {
    using namespace outside::rewarded_video;
    for (const bool debug : {false, true}) {
        // The events and the counter are declared before the harness because callbacks inside the
        // game refer to them; locals are destroyed in reverse order, so they outlive it. Being
        // inside the loop, they also start from zero for each build kind.
        std::vector<RewardedVideoWatchedEvent> events;
        int rewards = 0;
        HarnessOptions options = Options();
        options.debugBuild = debug;
        GameHarness game(options);
        game.root->Build();
        EXPECT_EQ(game.Project()->Resolve<outside::debug::IDebugService>()->IsDebug(), debug);

        auto video = game.Project()->Resolve<IRewardedVideoService>();
        // Subscribed before Show, so that an event raised straight away would not be missed.
        auto watched = video->OnVideoWatched().Subscribe(
            [&events](const RewardedVideoWatchedEvent& event) { events.push_back(event); });
        video->Show(AdLocation::AdCampaign, std::function<void()>([&rewards] { ++rewards; }));
        // 2 * 60 + 2 = 122 frames, about 2.03 seconds. The wait comes from DummyAdDuration in the
        // shipped configuration, so a longer value there needs more frames here.
        game.RunFrames(2 * 60 + 2);  // a little over the shipped 2-second wait
        watched->Dispose();

        EXPECT_EQ(rewards, 1);
        // Guards the indexing below, and together with the reward count shows that one showing
        // pays out exactly once.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_TRUE(events[0].Success);
        EXPECT_EQ(events[0].Placement, "AdCampaign");
        // The service has to be ready again after the showing, otherwise a second video could not
        // be offered.
        EXPECT_EQ(video->State().Value(), VideoState::Ready);
        EXPECT_TRUE(game.log->errors.empty());
    }
}

TEST_F(CompositionTest, TheProjectContextIsTickedEveryFrame) {
    GameHarness game(Options());
    game.root->Build();
    auto network = game.Project()->Resolve<shell::services::network::INetworkConnectionService>();
    // Establishes the starting value, so that the later true is known to be a change.
    EXPECT_FALSE(network->IsConnected().Value());
    game.root->Project()->Resolve<platform::engine::ReachabilityProbe>()->Force(
        platform::engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // A single frame must be enough to carry the forced reachability into the service. No scene is
    // loaded here, so the tick can only come from the project context.
    game.RunFrames(1);
    EXPECT_TRUE(network->IsConnected().Value());
}

TEST_F(CompositionTest, TheGameScenesDataAssetListenersHearTheOfflineTimersFirstValue) {
    platform::time::DateTime quitAt;
    {
        // The inner block destroys the first game before the second one opens the same directory.
        // Only the quit time is carried out of it.
        GameHarness first(Options());
        first.Start();
        ASSERT_TRUE(first.RunUntilLoaded(kPlaying));
        first.Quit();
        quitAt = first.WallNow();
    }
    auto seen = std::make_shared<std::vector<std::int64_t>>();
    HarnessOptions options = Options();
    // 90.9 seconds after the quit must count as 90: the fraction is dropped, where rounding would
    // give 91.
    options.wallClock = quitAt.AddSeconds(90.9);
    options.extraGameDataAssets = [seen] {
        return std::vector<std::shared_ptr<di::IInstaller>>{std::make_shared<OfflineListenerInstaller>(seen)};
    };
    GameHarness second(options);
    second.Start();
    ASSERT_TRUE(second.RunUntilLoaded(kPlaying));
    // The 0 is the value seen before the offline time is known, the 90 the one worked out from the
    // save. A listener subscribed too late would miss the 0, so the sequence proves the start
    // order and not just the result.
    EXPECT_THAT(*seen, ElementsAre(0, 90));
}

TEST_F(CompositionTest, AReloadRebuildsTheSavegameAndGameContextsFromTheFileJustWritten) {
    GameHarness game(Options());
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    auto oldSavegameScene = game.SceneContext(SceneIndex::Savegame);
    auto oldGameScene = game.SceneContext(SceneIndex::Game);
    // Kept alive through the reload on purpose. If it were freed, the new instance might get the
    // same address and the comparison below would fail by chance.
    auto oldStamping = oldSavegameScene->Resolve<shell::services::time::IApplicationTimePersistence>();

    // A copy keeps the remaining data as the game made it and leaves the live savegame untouched
    // while the id and cash are changed.
    auto replacement =
        std::make_shared<shell::savegame::Savegame>(*oldSavegameScene->Resolve<shell::savegame::Savegame>());
    replacement->Id = "2d8e3f4a-0000-4000-8000-000000000001";
    replacement->Data.CashSavegame.Cash = 12345.0;
    // The replacement has to come before the reload, because the reload reads whatever the file
    // holds at that time.
    oldSavegameScene->Resolve<foundation::savegame::ISavegameReplacerService>()->ReplaceSavegame(replacement);
    game.Project()->Resolve<shell::services::scenes::ISceneManagementService>()->ReloadSavegame();
    // Drops the test's handles, so that they do not hold the old contexts while the new ones are
    // built. The contexts are fetched again after loading.
    oldSavegameScene.reset();
    oldGameScene.reset();

    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    auto savegameScene = game.SceneContext(SceneIndex::Savegame);
    auto gameScene = game.SceneContext(SceneIndex::Game);
    auto loaded = savegameScene->Resolve<shell::savegame::Savegame>();
    EXPECT_EQ(loaded->Id, replacement->Id);
    EXPECT_EQ(loaded->Data.CashSavegame.Cash, 12345.0);
    EXPECT_NE(loaded, replacement) << "read again from the file";
    EXPECT_NE(savegameScene->Resolve<shell::services::time::IApplicationTimePersistence>(), oldStamping);
    EXPECT_EQ(gameScene->Parent(), savegameScene.get());
    EXPECT_EQ(game.Project()->Resolve<shell::services::preferences::IPreferences>()->SavegameId(),
              replacement->Id);
}

TEST_F(CompositionTest, AGameSceneThatCannotBeBuiltIsLoggedAndTheChainStops) {
    HarnessOptions options = Options();
    // Throws while the game scene is being put together; the text must arrive unchanged as the
    // engine's failure message at the end.
    options.gameDataAssets =
        [](platform::engine::LoadedScene&) -> std::vector<std::shared_ptr<di::IInstaller>> {
        throw std::runtime_error("the world layout is broken");
    };
    GameHarness game(options);
    game.Start();
    // The chain stops early, so the scenes the other tests wait for are not reached in working
    // order. A fixed number of frames takes the place of that wait.
    game.RunFrames(10);
    EXPECT_THAT(game.engine->Scenes()->LoadedScenes(), ElementsAre(0, 1, 2));
    // Looks for one matching entry among the logged errors, so further messages about the same
    // failure do not break the test.
    EXPECT_THAT(game.log->errors,
                ::testing::Contains(HasSubstr("start-up scene chain stopped: loading Game failed")));
    // Without its scenes there is no game: the process ends with the message and a failure.
    EXPECT_TRUE(game.engine->IsQuitRequested());
    EXPECT_EQ(game.engine->Failure(), "the world layout is broken");
}

}  // namespace
}  // namespace corvalla::app
