#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameHarness.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "outside/rewarded_video/IRewardedVideoService.h"
#include "presentation/hud/HudController.h"
#include "presentation/hud/views/HudView.h"
#include "presentation/settings/ISettingsPanelView.h"
#include "presentation/ui_kit/views/ReactiveButton.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::app {
namespace {

using outside::rewarded_video::VideoState;
using shell::services::scenes::SceneIndex;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// While a video loads, the player's tap on a HUD button, made through the window's input as in
// the game, lands on the overlay and does nothing; once the video is over the same tap works.
TEST(LoadingOverlayGameTest, WhileAVideoLoadsATapOnAHudButtonThroughTheGamesInputDoesNothing) {
    foundation::savegame::testing::TempDirectory directory;
    testing::HarnessOptions options;
    options.directory = directory.Path();
    testing::GameHarness game(options);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    auto scene = game.SceneContext(SceneIndex::Game);
    auto hud = std::dynamic_pointer_cast<presentation::hud::views::HudView>(
        scene->Resolve<presentation::hud::HudController>()->View());
    ASSERT_NE(hud, nullptr);
    auto settingsButton =
        std::dynamic_pointer_cast<presentation::ui_kit::views::ReactiveButton>(hud->SettingsButton());
    ASSERT_NE(settingsButton, nullptr);
    auto settings = scene->Resolve<presentation::settings::ISettingsPanelView>();
    game.RunFrames(90);  // the overlay's fade-out at the game scene's start

    auto video = game.Project()->Resolve<outside::rewarded_video::IRewardedVideoService>();
    bool rewarded = false;
    video->Show(outside::rewarded_video::AdLocation::AdCampaign, [&rewarded] { rewarded = true; });
    ASSERT_EQ(video->State().Value(), VideoState::Started);
    game.RunFrames(30);
    game.Click(*settingsButton);
    EXPECT_FALSE(settings->Visible()) << "the overlay took the tap";
    EXPECT_FALSE(rewarded);

    for (int frame = 0; frame < 60 * 40 && !rewarded; ++frame) {
        game.RunFrames(1);
    }
    ASSERT_TRUE(rewarded) << "the fallback network grants its reward";
    game.RunFrames(90);  // the overlay fades out
    game.Click(*settingsButton);
    EXPECT_TRUE(settings->Visible());
}

}  // namespace
}  // namespace corvalla::app
