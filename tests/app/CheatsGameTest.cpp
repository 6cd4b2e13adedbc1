/*
 * Drives the debug cheats in a running game and checks the features they change. The first test
 * calls the cheat containers directly and reads the results from the economy, preference and panel
 * interfaces. The second presses buttons by category and label in the debug console, behind the
 * engine's error boundary, and so also covers what happens when an action throws. Its steps share
 * one game, so logged errors, table states and spawned groups carry over from one step to the
 * next. A last test checks that a release build offers no cheats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "app/GameHarness.h"
#include "economy/ad_campaign/IAdCampaignPersistence.h"
#include "economy/cash/ICashProvider.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "economy/stars/IStarsPersistence.h"
#include "foundation/logging/ILogger.h"
#include "foundation/logging/LoggerExtensions.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/engine/IClipboard.h"
#include "platform/engine/PreferenceStore.h"
#include "presentation/cheats/CheatContainers.h"
#include "presentation/cheats/CheatInitializer.h"
#include "presentation/cheats/CrashReportCheatContainer.h"
#include "presentation/cheats/CustomerSpawningCheatContainer.h"
#include "presentation/cheats/GameLogsCheatContainer.h"
#include "presentation/cheats/PushNotificationCheatContainer.h"
#include "presentation/cheats/RestaurantCheatContainer.h"
#include "presentation/rate_us/IRateUsPanelView.h"
#include "shell/services/preferences/IPreferences.h"
#include "shell/services/scenes/SceneIndex.h"
#include "shell/services/time/ITimeService.h"
#include "world/dining_room/ITableInteractionResolver.h"
#include "world/interactions/IInteractionSystem.h"

namespace corvalla::app {
namespace {

using namespace presentation::cheats;
using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// Only the directory is set up front. The game starts in Play, so a test can still change the
// options before calling it.
class CheatsGameTest : public ::testing::Test {
protected:
    CheatsGameTest() { options.directory = directory.Path(); }

    // Has to run before the other helpers are used: it creates the game, and it sets the scene
    // only once both scenes are loaded. The ASSERT is allowed here because the function returns
    // void.
    void Play() {
        game = std::make_unique<GameHarness>(options);
        game->Start();
        ASSERT_TRUE(game->RunUntilLoaded(kPlaying));
        scene = game->SceneContext(SceneIndex::Game);
    }

    // The console's button of that label under the category, pressed as the console does: behind
    // the engine's error boundary. False when the action threw.
    bool Press(const std::string& category, const std::string& label) {
        for (const auto& shown : game->engine->DebugOptions()->Categories()) {
            if (shown.name != category) {
                continue;
            }
            for (const auto& option : shown.options) {
                // An option's control is a variant, so an entry with the right label that is not a
                // button is passed over. The first matching button runs and ends the search.
                if (const auto* button = std::get_if<platform::engine::debug::DebugButton>(&option.control);
                    button != nullptr && option.label == label) {
                    return game->engine->Errors()->Run("debug console", button->action);
                }
            }
        }
        // Returning false alone would look like an action that threw, which some cases expect, so
        // a missing button is recorded as a failure of its own.
        ADD_FAILURE() << "no button \"" << label << "\" under \"" << category << "\"";
        return false;
    }

    // Keeps the console's own order, which the second test compares in full.
    std::vector<std::string> ConsoleCategories() const {
        std::vector<std::string> names;
        for (const auto& category : game->engine->DebugOptions()->Categories()) {
            names.push_back(category.name);
        }
        return names;
    }

    foundation::savegame::testing::TempDirectory directory;
    HarnessOptions options;
    std::unique_ptr<GameHarness> game;
    std::shared_ptr<platform::di::Context> scene;
};

TEST_F(CheatsGameTest, EachCheatChangesItsFeatureThroughTheFeaturesOwnModels) {
    Play();
    const auto categories = ConsoleCategories();
    // Checks only that these categories are present; their order and the complete list are left to
    // the next test.
    for (const char* name : {"Cash", "Stars", "Game Time", "IdleCash", "Preferences", "Rate Us", "Ad Campaign"}) {
        EXPECT_NE(std::find(categories.begin(), categories.end(), name), categories.end()) << name;
    }

    scene->Resolve<CurrencyCheatContainer>()->GiveMeCash();
    EXPECT_DOUBLE_EQ(scene->Resolve<economy::cash::ICashProvider>()->Amount().Value(), 9'000'000.0);

    auto stars = scene->Resolve<StarsCheatContainer>();
    const int experience = stars->Experience();
    // The giving step adds one to the value just set: starting from 0, this writes 5 and the next
    // call makes it 6, which the persistence must then hold.
    stars->SetExperience(experience + 5);
    stars->GiveMeExperience();
    EXPECT_EQ(scene->Resolve<economy::stars::IStarsPersistence>()->GainedExperience().Value(), experience + 6);

    auto time = scene->Resolve<GameTimeCheatContainer>();
    // Hours wrap into 0 to 23 in both directions: -1 becomes 23, 25 becomes 1, and -48, two whole
    // days back, becomes 0. C++'s % alone would leave -1 negative.
    const std::vector<std::pair<int, int>> hours{{-1, 23}, {25, 1}, {-48, 0}, {7, 7}};
    for (const auto& [written, kept] : hours) {
        time->SetHours(written);
        EXPECT_EQ(time->Hours(), kept) << written;
    }
    time->SetHours(20);
    // Minutes wrap within the hour and do not borrow from it: -15 becomes 45 while the hour stays
    // 20, so the clock ends at 20:45 and not 19:45.
    time->SetMinutes(-15);
    EXPECT_EQ(time->Minutes(), 45);
    time->SkipToTime();
    auto clock = scene->Resolve<economy::game_time::IGameTimeProvider>();
    EXPECT_EQ(clock->Hours().Value(), 20);
    EXPECT_EQ(clock->Minutes().Value(), 45);

    auto idle = scene->Resolve<IdleCashCheatContainer>();
    // Days, hours and seconds are views of one amount, so writing 2 days reads back as 172,800
    // seconds or 48 hours.
    idle->SetOfflineDays(2);
    EXPECT_EQ(idle->OfflineSeconds(), 2 * 86400);
    EXPECT_EQ(idle->OfflineHours(), 48);
    // A billion days is 86,400,000,000,000 seconds, far beyond a 32-bit integer, so the amount is
    // held at the maximum instead of wrapping around.
    idle->SetOfflineDays(1'000'000'000);
    EXPECT_EQ(idle->OfflineSeconds(), IdleCashCheatContainer::MaxOfflineSeconds) << "no overflow";
    idle->SetOfflineHours(3);
    // Taken before the cheat runs, as the reference for the campaign: it has to reach back over
    // the whole three hours of pretended absence and still be running now.
    const auto now = scene->Resolve<shell::services::time::ITimeService>()->UtcNow();
    idle->SetIdleSecondsAdBoosted();
    // The cheat uses up the entered time, so a second press would not count the same three hours
    // again.
    EXPECT_EQ(idle->OfflineSeconds(), 0);
    auto campaign = scene->Resolve<economy::ad_campaign::IAdCampaignPersistence>();
    EXPECT_LE(campaign->StartsAt().Value(), now - platform::time::TimeSpan::FromHours(3));
    EXPECT_GT(campaign->EndsAt().Value(), now);

    // Disabling shows as an end that is no longer in the future, so the end time is compared with
    // the clock read after the call.
    scene->Resolve<AdCampaignCheatContainer>()->DisableAdCampaign();
    EXPECT_LE(campaign->EndsAt().Value(), scene->Resolve<shell::services::time::ITimeService>()->UtcNow());

    scene->Resolve<PreferencesCheatContainer>()->MuteAudio();
    auto preferences = game->Project()->Resolve<shell::services::preferences::IPreferences>();
    EXPECT_TRUE(preferences->MusicMuted());
    EXPECT_TRUE(preferences->SoundMuted());

    scene->Resolve<RateUsCheatContainer>()->TriggerPopUp();
    EXPECT_TRUE(scene->Resolve<presentation::rate_us::IRateUsPanelView>()->Visible());
}

TEST_F(CheatsGameTest, TheOtherCheatsReachNotificationsCrashReportsSpawningTablesLogsAndPreferences) {
    Play();
    const auto categories = ConsoleCategories();
    // The containers' registration order is the debug installer's.
    const std::vector<std::string> order{"Push Notifications",
                                         "Crash Reporting",
                                         "Game Time",
                                         "IdleCash",
                                         "Cash",
                                         "Preferences",
                                         "Stars",
                                         "Customer Spawning",
                                         "Restaurant",
                                         "Log Dumper",
                                         "Rate Us",
                                         "Ad Campaign"};
    EXPECT_EQ(categories, order);
    EXPECT_NE(scene->TryResolve<CheatInitializer>(), nullptr);

    // Counted first, so that notifications the game may already have planned do not matter; the
    // press must add exactly one.
    const auto plannedBefore = game->notifications->Planned().size();
    EXPECT_TRUE(Press("Push Notifications", "ScheduleTestNotification"));
    const auto planned = game->notifications->Planned();
    ASSERT_EQ(planned.size(), plannedBefore + 1);
    // Searches the whole list, so the test does not depend on where the new notification is
    // placed.
    bool found = false;
    for (const auto& notification : planned) {
        found = found || (notification.notification.title == "Test Title" &&
                          notification.notification.text == "Test Text");
    }
    EXPECT_TRUE(found);

    // The crash tests: errors that reach the engine's boundary, which logs them; the game goes on.
    struct CrashCase {
        std::string label;
        // The expected result of Press: false when the action throws, true when it comes back
        // normally.
        bool returns;
        // Text that the newest error must contain. Empty means that the press must log no error at
        // all.
        std::string logged;
    };
    const std::vector<CrashCase> crashes{
        {"ThrowException (throws an unhandled error)", false, "TEST Exception via CHEAT: ThrowException"},
        {"LogError", true, "TEST Exception via CHEAT: LogError"},
        {"InfiniteLoop (throws an unhandled error, does not loop)", false, "Test exception - Infinite Loop"},
        {"CrashReportLogException", true, ""},
        {"CrashReportLog", true, ""},
    };
    for (const auto& crash : crashes) {
        // Taken anew for each case, so every press is measured by itself and earlier errors do not
        // count.
        const auto errorsBefore = game->log->errors.size();
        EXPECT_EQ(Press("Crash Reporting", crash.label), crash.returns) << crash.label;
        if (crash.logged.empty()) {
            EXPECT_EQ(game->log->errors.size(), errorsBefore)
                << crash.label << ": no crash reporter without consent";
        } else {
            ASSERT_EQ(game->log->errors.size(), errorsBefore + 1) << crash.label;
            EXPECT_NE(game->log->errors.back().find(crash.logged), std::string::npos)
                << game->log->errors.back();
        }
    }
    // The last two cases log nothing, so the newest error is the one from InfiniteLoop and the one
    // before it comes from LogError. That line must hold this text as well as the one in its case.
    EXPECT_NE(game->log->errors[game->log->errors.size() - 2].find("CHEAT Error"), std::string::npos);

    auto tables = std::dynamic_pointer_cast<world::dining_room::ITableInteractionResolver>(
        scene->Resolve<world::interactions::IInteractionSystem>()->GetResolver(
            actors::waypoints::Interaction::Table));
    ASSERT_NE(tables, nullptr);
    using world::interactions::TableInteractionState;
    std::shared_ptr<world::interactions::ITableInteractionProvider> dirty;
    // Without a break, the last unlocked and empty table is the one kept. It has to start empty so
    // that the change to dirty and back can be seen.
    for (const auto& table : tables->GetAllInteractions()) {
        if (table->IsUnlocked() && table->State().Value() == TableInteractionState::Empty) {
            dirty = table;
        }
    }
    ASSERT_NE(dirty, nullptr);
    dirty->SetDirty();
    ASSERT_EQ(dirty->State().Value(), TableInteractionState::Dirty);
    EXPECT_TRUE(Press("Restaurant", "CleanAllTables"));
    EXPECT_EQ(dirty->State().Value(), TableInteractionState::Empty) << "the morning's tables come clean";

    auto strategy = scene->Resolve<actors::customers::spawning::ICustomerSpawnStrategy>();
    std::vector<int> groups;
    // The callback writes to the local list by reference, so the subscription must not outlive it.
    // It is disposed once the counts have been checked.
    auto spawned = strategy->OnSpawnEntityCount().Subscribe([&](int size) { groups.push_back(size); });
    EXPECT_TRUE(Press("Customer Spawning", "Pause"));
    // Runs 3,600 frames. The same span after resuming must bring new groups, which shows that the
    // wait is long enough for the silence here to mean something.
    game->RunFrames(60 * 60);
    EXPECT_TRUE(groups.empty()) << "paused, the interval spawns no group";
    EXPECT_TRUE(Press("Customer Spawning", "Spawn Small Group"));
    EXPECT_TRUE(Press("Customer Spawning", "Spawn Big Group"));
    ASSERT_EQ(groups.size(), 2u) << "a group on demand, paused or not";
    EXPECT_LT(groups[0], groups[1]);
    EXPECT_TRUE(Press("Customer Spawning", "Resume"));
    game->RunFrames(60 * 60);
    EXPECT_GT(groups.size(), 2u) << "resumed, the restaurant's interval spawns again";
    spawned->Dispose();
    EXPECT_TRUE(Press("Customer Spawning", "Log Info"));

    auto logs = scene->Resolve<GameLogsCheatContainer>();
    auto logger = game->Project()->Resolve<foundation::logging::ILogger>();
    // Twenty errors are more than the log keeps. Numbers 6 to 20 remain, 15 in all, and the errors
    // from the crash cases above are pushed out as well.
    for (int i = 1; i <= 20; ++i) {
        foundation::logging::LoggerExtensions::Error(*logger, "error number {0}.", i);
    }
    ASSERT_EQ(logs->AppExceptions().size(), GameLogsCheatContainer::LogLimitAppExceptions);
    EXPECT_TRUE(Press("Log Dumper", "Dump Errors to ClipBoard"));
    const std::string dump = game->Project()->Resolve<platform::engine::IClipboard>()->GetText();
    EXPECT_EQ(dump.find("error number 5."), std::string::npos) << "the oldest go first";
    const auto sixth = dump.find("error number 6.");
    const auto last = dump.find("error number 20.");
    ASSERT_NE(sixth, std::string::npos);
    ASSERT_NE(last, std::string::npos);
    EXPECT_LT(sixth, last) << "oldest first";
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the dump begins with the oldest error kept, with no heading before it.
    EXPECT_EQ(dump.rfind("error number 6.", 0), 0u) << dump.substr(0, 80);

    auto store = game->Project()->Resolve<platform::engine::PreferenceStore>();
    // There must be something stored first, or the empty store after the press would prove
    // nothing.
    EXPECT_FALSE(store->Keys().empty());
    EXPECT_TRUE(Press("Preferences", "Delete Stored Preferences"));
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_FALSE(store->HasUnsavedChanges()) << "saved at once";
}

TEST_F(CheatsGameTest, AReleaseBuildHasNoCheats) {
    // Has to be set before Play, which builds the game from these options.
    options.debugBuild = false;
    Play();
    EXPECT_EQ(scene->TryResolve<CurrencyCheatContainer>(), nullptr);
    // Covers the whole console and not just one container: with no category left, Press has
    // nothing to find.
    EXPECT_TRUE(ConsoleCategories().empty());
}

}  // namespace
}  // namespace corvalla::app
