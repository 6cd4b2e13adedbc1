#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameHarness.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "presentation/hud/HudController.h"
#include "presentation/hud/views/HudView.h"
#include "presentation/management/IManagementPanelView.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/dialog/ITutorialDialogModifier.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::app {
namespace {

using shell::services::scenes::SceneIndex;

// Pictures of a new game as the player sees it, for looking at by eye: written only when
// CORVALLA_SCREENSHOTS names a folder (the test is skipped otherwise). The game is played through
// its own input, drawn in software as the window draws it.
TEST(ScreenshotGameTest, ANewGameAndItsBuildPanel) {
    const char* folder = std::getenv("CORVALLA_SCREENSHOTS");
    if (folder == nullptr) {
        GTEST_SKIP() << "CORVALLA_SCREENSHOTS names no folder";
    }
    const std::filesystem::path out(folder);
    std::filesystem::create_directories(out);
    foundation::savegame::testing::TempDirectory directory;
    testing::HarnessOptions options;
    options.directory = directory.Path();
    options.drawnFrames = true;
    testing::GameHarness game(options);
    game.Start();
    ASSERT_TRUE(
        game.RunUntilLoaded({static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)}));
    auto scene = game.SceneContext(SceneIndex::Game);
    game.RunFrames(900);
    EXPECT_TRUE(game.SaveScreenshot(out / "playing.png"));

    auto hud = std::dynamic_pointer_cast<presentation::hud::views::HudView>(
        scene->Resolve<presentation::hud::HudController>()->View());
    ASSERT_NE(hud, nullptr);
    game.Click(*hud->ManagementPanelButton());
    game.RunFrames(60);
    EXPECT_TRUE(scene->Resolve<presentation::management::IManagementPanelView>()->Visible());
    EXPECT_TRUE(game.SaveScreenshot(out / "build-panel.png"));
    game.Quit();
}

// The tutorial's dialog over the blocked screen, its arrow on a HUD button and on a world spot.
TEST(ScreenshotGameTest, TheTutorialsDialogAndArrows) {
    const char* folder = std::getenv("CORVALLA_SCREENSHOTS");
    if (folder == nullptr) {
        GTEST_SKIP() << "CORVALLA_SCREENSHOTS names no folder";
    }
    const std::filesystem::path out(folder);
    std::filesystem::create_directories(out);
    foundation::savegame::testing::TempDirectory directory;
    testing::HarnessOptions options;
    options.directory = directory.Path();
    options.drawnFrames = true;
    testing::GameHarness game(options);
    game.Start();
    ASSERT_TRUE(
        game.RunUntilLoaded({static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)}));
    auto scene = game.SceneContext(SceneIndex::Game);
    auto arrow = scene->Resolve<presentation::tutorials::arrow::ITutorialArrowModifier>();
    auto dialog = scene->Resolve<presentation::tutorials::dialog::ITutorialDialogModifier>();
    game.RunFrames(60);
    arrow->BlockInput();
    dialog->ShowDialogSteps(presentation::tutorials::TutorialType::StartGameTutorial, {0, 1});
    game.RunFrames(60);
    EXPECT_TRUE(game.SaveScreenshot(out / "tutorial-dialog.png"));

    dialog->SetIsVisible(false);
    auto hud = std::dynamic_pointer_cast<presentation::hud::views::HudView>(
        scene->Resolve<presentation::hud::HudController>()->View());
    ASSERT_NE(hud, nullptr);
    arrow->ShowAt(hud->ManagementPanelButton(), presentation::tutorials::arrow::ArrowSize::Square);
    game.RunFrames(20);
    EXPECT_TRUE(game.SaveScreenshot(out / "tutorial-arrow-hud.png"));

    arrow->ShowAt({3.0f, 9.0f, 0.0f}, presentation::tutorials::arrow::ArrowSpace::Sprite,
                  presentation::tutorials::arrow::ArrowSize::Square);
    game.RunFrames(20);
    EXPECT_TRUE(game.SaveScreenshot(out / "tutorial-arrow-world.png"));
    game.Quit();
}

}  // namespace
}  // namespace corvalla::app
