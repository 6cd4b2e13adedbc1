#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHarness.h"
#include "economy/ad_campaign/IAdCampaignPersistence.h"
#include "economy/cash/ICashProvider.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "economy/stars/IStarsPersistence.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "presentation/cheats/CheatContainers.h"
#include "presentation/rate_us/IRateUsPanelView.h"
#include "shell/services/preferences/IPreferences.h"
#include "shell/services/scenes/SceneIndex.h"
#include "shell/services/time/ITimeService.h"

namespace corvalla::app {
namespace {

using namespace presentation::cheats;
using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

class CheatsGameTest : public ::testing::Test {
protected:
    CheatsGameTest() { options.directory = directory.Path(); }

    void Play() {
        game = std::make_unique<GameHarness>(options);
        game->Start();
        ASSERT_TRUE(game->RunUntilLoaded(kPlaying));
        scene = game->SceneContext(SceneIndex::Game);
    }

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
    for (const char* name : {"Cash", "Stars", "Game Time", "IdleCash", "Preferences", "Rate Us", "Ad Campaign"}) {
        EXPECT_NE(std::find(categories.begin(), categories.end(), name), categories.end()) << name;
    }

    scene->Resolve<CurrencyCheatContainer>()->GiveMeCash();
    EXPECT_DOUBLE_EQ(scene->Resolve<economy::cash::ICashProvider>()->Amount().Value(), 9'000'000.0);

    auto stars = scene->Resolve<StarsCheatContainer>();
    const int experience = stars->Experience();
    stars->SetExperience(experience + 5);
    stars->GiveMeExperience();
    EXPECT_EQ(scene->Resolve<economy::stars::IStarsPersistence>()->GainedExperience().Value(), experience + 6);

    auto time = scene->Resolve<GameTimeCheatContainer>();
    const std::vector<std::pair<int, int>> hours{{-1, 23}, {25, 1}, {-48, 0}, {7, 7}};
    for (const auto& [written, kept] : hours) {
        time->SetHours(written);
        EXPECT_EQ(time->Hours(), kept) << written;
    }
    time->SetHours(20);
    time->SetMinutes(-15);
    EXPECT_EQ(time->Minutes(), 45);
    time->SkipToTime();
    auto clock = scene->Resolve<economy::game_time::IGameTimeProvider>();
    EXPECT_EQ(clock->Hours().Value(), 20);
    EXPECT_EQ(clock->Minutes().Value(), 45);

    auto idle = scene->Resolve<IdleCashCheatContainer>();
    idle->SetOfflineDays(2);
    EXPECT_EQ(idle->OfflineSeconds(), 2 * 86400);
    EXPECT_EQ(idle->OfflineHours(), 48);
    idle->SetOfflineDays(1'000'000'000);
    EXPECT_EQ(idle->OfflineSeconds(), IdleCashCheatContainer::MaxOfflineSeconds) << "no overflow";
    idle->SetOfflineHours(3);
    const auto now = scene->Resolve<shell::services::time::ITimeService>()->UtcNow();
    idle->SetIdleSecondsAdBoosted();
    EXPECT_EQ(idle->OfflineSeconds(), 0);
    auto campaign = scene->Resolve<economy::ad_campaign::IAdCampaignPersistence>();
    EXPECT_LE(campaign->StartsAt().Value(), now - platform::time::TimeSpan::FromHours(3));
    EXPECT_GT(campaign->EndsAt().Value(), now);

    scene->Resolve<AdCampaignCheatContainer>()->DisableAdCampaign();
    EXPECT_LE(campaign->EndsAt().Value(), scene->Resolve<shell::services::time::ITimeService>()->UtcNow());

    scene->Resolve<PreferencesCheatContainer>()->MuteAudio();
    auto preferences = game->Project()->Resolve<shell::services::preferences::IPreferences>();
    EXPECT_TRUE(preferences->MusicMuted());
    EXPECT_TRUE(preferences->SoundMuted());

    scene->Resolve<RateUsCheatContainer>()->TriggerPopUp();
    EXPECT_TRUE(scene->Resolve<presentation::rate_us::IRateUsPanelView>()->Visible());
}

TEST_F(CheatsGameTest, AReleaseBuildHasNoCheats) {
    options.debugBuild = false;
    Play();
    EXPECT_EQ(scene->TryResolve<CurrencyCheatContainer>(), nullptr);
    EXPECT_TRUE(ConsoleCategories().empty());
}

}  // namespace
}  // namespace corvalla::app
