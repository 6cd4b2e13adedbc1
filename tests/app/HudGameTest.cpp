/*
 * Tests the HUD of a running game by clicking its buttons and comparing what it shows with the
 * economy and world models behind it. HudGame does the shared start: it loads a new game, finds
 * the HUD view and lets the opening overlay pass. Each test then checks loaded before it touches
 * scene or hud, which stay null when loading fails. Changes come either from a click or from a
 * modifier resolved out of the scene's context.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "app/GameHarness.h"
#include "economy/ad_campaign/IAdCampaignProvider.h"
#include "economy/cash/ICashProvider.h"
#include "economy/game_time/GameTimePhaseConfig.h"
#include "economy/game_time/IGameTimeModifier.h"
#include "economy/stars/IStarsModifier.h"
#include "foundation/extensions/ITogglableFeature.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/di/Context.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElement.h"
#include "presentation/ad_campaign/IAdCampaignPanelView.h"
#include "presentation/ad_campaign/views/AdCampaignPanelView.h"
#include "presentation/hud/HudController.h"
#include "presentation/hud/views/HudView.h"
#include "presentation/management/IManagementPanelView.h"
#include "shell/services/localization/LocalizationService.h"
#include "shell/services/scenes/SceneIndex.h"
#include "world/dining_room/ITablesUnlockProvider.h"
#include "world/dining_room/TableType.h"

namespace corvalla::app {
namespace {

using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// A new game played through the window's input: each press is a click of the engine's mouse,
// which reaches the UI in the same frame.
class HudGame {
public:
    // A fatal gtest assertion cannot be used in a constructor, so a failed load is kept in loaded
    // for the test to assert.
    HudGame() {
        options.directory = directory.Path();
        game = std::make_unique<GameHarness>(options);
        game->Start();
        loaded = game->RunUntilLoaded(kPlaying);
        if (!loaded) {
            return;
        }
        scene = game->SceneContext(SceneIndex::Game);
        // The cast gives null if the controller's view is of another class, which is why tests
        // assert hud as well as loaded.
        hud = std::dynamic_pointer_cast<presentation::hud::views::HudView>(
            scene->Resolve<presentation::hud::HudController>()->View());
        // The video overlay fades out over the whole screen as the scene starts, taking taps
        // meanwhile.
        game->RunFrames(90);
    }

    void Click(const platform::ui::UiElement& element) { game->Click(element); }

    // Declared before game so that it is destroyed after it: the game still has its files while it
    // shuts down.
    foundation::savegame::testing::TempDirectory directory;
    HarnessOptions options;
    std::unique_ptr<GameHarness> game;
    bool loaded = false;
    std::shared_ptr<platform::di::Context> scene;
    std::shared_ptr<presentation::hud::views::HudView> hud;
};

TEST(HudGameTest, TheHudShowsTheCashAndTheBuildAlertAndItsBuildButtonOpensTheBuildPanel) {
    HudGame play;
    ASSERT_TRUE(play.loaded);
    ASSERT_NE(play.hud, nullptr);
    const double cash = play.scene->Resolve<economy::cash::ICashProvider>()->Amount().Value();
    // The expected text comes from the game's own formatter and current balance, so the test holds
    // whatever a new game starts with.
    EXPECT_EQ(play.hud->Resources()->Text()->Text(),
              shell::services::localization::LocalizationService::CashAmountWithIcon(cash, false));
    EXPECT_EQ(play.hud->ManagementPanelAlert()->ActiveSelf(),
              play.scene->Resolve<world::dining_room::ITablesUnlockProvider>()->CanBuild().Value());
    EXPECT_TRUE(play.hud->DebugButton()->ActiveSelf()) << "a debug build shows the debug savegame button";
    EXPECT_NE(play.hud->Power()->Text()->Text().find('/'), std::string::npos) << "power used out of the most";

    auto panel = play.scene->Resolve<presentation::management::IManagementPanelView>();
    EXPECT_FALSE(panel->Visible());
    // The click runs a whole frame, so the panel can be checked straight afterwards.
    play.Click(*play.hud->ManagementPanelButton());
    EXPECT_TRUE(panel->Visible());
}

// The HUD shows the clock, its light and the stars from the start: headless here, as the
// harness has no text layout.
TEST(HudGameTest, TheClockLightAndStarsFollowTheGameFromItsStart) {
    HudGame play;
    ASSERT_TRUE(play.loaded);
    ASSERT_NE(play.hud, nullptr);
    // The pointer is taken once and kept, so the later checks also show that the same clock object
    // is updated in place.
    auto clock = play.hud->HeadlessGameTime();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(play.hud->GameTime(), nullptr);
    EXPECT_TRUE(clock->Text().ends_with("AM")) << clock->Text();

    const auto config = play.scene->Resolve<economy::game_time::GameTimePhaseConfig>();
    // The text and light are checked with no frame in between, so they must follow the phase
    // change at once.
    play.scene->Resolve<economy::game_time::IGameTimeModifier>()->SkipToPhase(
        economy::game_time::GameTimePhase::Night);
    EXPECT_TRUE(clock->Text().ends_with("PM")) << clock->Text();
    EXPECT_EQ(clock->LightColor(),
              config->GetGameTimePhaseItem(economy::game_time::GameTimePhase::Night).LightColor);

    // The experience is far more than five stars need; several stars gained in one call still make
    // one celebration.
    play.scene->Resolve<economy::stars::IStarsModifier>()->GainExperience(1 << 30);
    EXPECT_EQ(play.hud->HeadlessStars()->Stars(), 5);
    EXPECT_EQ(play.hud->HeadlessStars()->Celebrations(), 1);
}

TEST(HudGameTest, TheBoostVideoWatchedFromTheHudRunsTheBoostOnTheHudAndDoublesTheNextPayment) {
    HudGame play;
    ASSERT_TRUE(play.loaded);
    auto strategy = play.scene->Resolve<actors::customers::spawning::ICustomerSpawnStrategy>();
    // Stops customers from arriving by themselves, so that the payment measured at the end comes
    // from the one spawned below.
    std::dynamic_pointer_cast<foundation::extensions::ITogglableFeature>(strategy)->SetIsEnabled(false);
    play.game->RunFrames(60 * 20);  // the new game's staff reach their posts

    auto boost = play.hud->AdCampaignButton();
    EXPECT_FALSE(boost->TimeTextShown());
    auto panel = std::dynamic_pointer_cast<presentation::ad_campaign::views::AdCampaignPanelView>(
        play.scene->Resolve<presentation::ad_campaign::IAdCampaignPanelView>());
    ASSERT_NE(panel, nullptr);
    play.Click(*boost->Button());
    ASSERT_TRUE(panel->Visible());
    // A button's click lands on its current centre on the screen, so the panel is given time to
    // settle before Watch is pressed.
    play.game->RunFrames(30);  // the panel grows in
    ASSERT_TRUE(panel->Watch()->Interactable()) << "the fallback network has a video";
    play.Click(*panel->Watch());

    auto campaign = play.scene->Resolve<economy::ad_campaign::IAdCampaignProvider>();
    // The campaign is not active right after the click; these 180 frames let the video finish and
    // the boost begin.
    play.game->RunFrames(3 * 60);  // the fallback network's wait
    ASSERT_TRUE(campaign->IsActive().Value());
    EXPECT_TRUE(boost->TimeTextShown());
    EXPECT_FALSE(boost->TimeText()->Text().empty());
    EXPECT_TRUE(panel->TimeText()->ActiveSelf());
    EXPECT_GT(panel->Slider()->Value(), 0.0f);

    auto cash = play.scene->Resolve<economy::cash::ICashProvider>();
    std::vector<double> payments;
    double last = cash->Amount().Value();
    // Keeps only the rises in cash. Going from 250 to 240 and then to 246 records a single payment
    // of 6, because last follows the drops too. A first call with the unchanged balance would
    // record nothing.
    auto record = cash->Amount().Subscribe([&](double amount) {
        if (amount > last) {
            payments.push_back(amount - last);
        }
        last = amount;
    });
    // The same strategy object can still spawn on request through its debug interface while its
    // own spawning is disabled.
    std::dynamic_pointer_cast<actors::customers::spawning::IDebugCustomerSpawnStrategy>(strategy)->Spawn(
        world::dining_room::TableType::Small);
    // Runs one frame at a time to stop at the first payment, and gives up after 3,600 frames so
    // that a missing one fails the test instead of hanging it.
    for (int frame = 0; frame < 60 * 60 && payments.empty(); ++frame) {
        play.game->RunFrames(1);
    }
    // The callback refers to local variables, so the subscription has to end before they go out of
    // scope; the assertion below may return early.
    record->Dispose();
    ASSERT_FALSE(payments.empty());
    // Only the first payment is compared: 3 doubled is 6, where an inactive boost would give 3.
    EXPECT_DOUBLE_EQ(payments.front(), 2 * 3.0) << "the lobby's 3 at the table claim, doubled";
}

}  // namespace
}  // namespace corvalla::app
