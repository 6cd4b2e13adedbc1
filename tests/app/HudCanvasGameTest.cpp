/*
 * Starts a new game without text layout and checks that the HUD's headless clock and stars follow
 * changes made through the economy's modifiers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameHarness.h"
#include "app/HudCanvas.h"
#include "economy/game_time/GameTimePhaseConfig.h"
#include "economy/game_time/IGameTimeModifier.h"
#include "economy/stars/IStarsModifier.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::app {
namespace {

using economy::game_time::GameTimePhase;
using shell::services::scenes::SceneIndex;

// The game scene shows its clock, light and stars from the start: headless here, as the
// harness has no text layout.
TEST(HudCanvasGameTest, TheClockLightAndStarsFollowTheGameFromItsStart) {
    foundation::savegame::testing::TempDirectory directory;
    testing::HarnessOptions options;
    options.directory = directory.Path();
    testing::GameHarness game(options);
    game.Start();
    // The HUD is resolved from the game scene's context, which is null until this succeeds.
    ASSERT_TRUE(
        game.RunUntilLoaded({static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)}));
    auto scene = game.SceneContext(SceneIndex::Game);
    auto hud = scene->Resolve<HudCanvas>();
    ASSERT_NE(hud->HeadlessGameTime(), nullptr);
    // Only one of the two forms exists: with the headless clock present there is no canvas.
    EXPECT_EQ(hud->Canvas(), nullptr);
    EXPECT_TRUE(hud->HeadlessGameTime()->Text().ends_with("AM")) << hud->HeadlessGameTime()->Text();

    const auto config = scene->Resolve<economy::game_time::GameTimePhaseConfig>();
    // No frame runs between the skip and the checks, so the clock has to update within the call
    // itself.
    scene->Resolve<economy::game_time::IGameTimeModifier>()->SkipToPhase(GameTimePhase::Night);
    EXPECT_TRUE(hud->HeadlessGameTime()->Text().ends_with("PM")) << hud->HeadlessGameTime()->Text();
    EXPECT_EQ(hud->HeadlessGameTime()->LightColor(),
              config->GetGameTimePhaseItem(GameTimePhase::Night).LightColor);

    // About 1.07 billion points in one call lead straight to five stars, and the whole jump is
    // celebrated once.
    scene->Resolve<economy::stars::IStarsModifier>()->GainExperience(1 << 30);
    EXPECT_EQ(hud->HeadlessStars()->Stars(), 5);
    EXPECT_EQ(hud->HeadlessStars()->Celebrations(), 1);
}

}  // namespace
}  // namespace corvalla::app
