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
// A new game drawn in software, and the folder its pictures go to.
class ScreenshotGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("CORVALLA_SCREENSHOTS");
        if (folder == nullptr) {
            GTEST_SKIP() << "CORVALLA_SCREENSHOTS names no folder";
        }
        out = folder;
        std::filesystem::create_directories(out);
        testing::HarnessOptions options;
        options.directory = directory.Path();
        options.drawnFrames = true;
        harness = std::make_unique<testing::GameHarness>(options);
        harness->Start();
        ASSERT_TRUE(harness->RunUntilLoaded(
            {static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)}));
        scene = harness->SceneContext(SceneIndex::Game);
    }
    void TearDown() override {
        if (harness) {
            harness->Quit();
        }
    }

    std::filesystem::path out;
    foundation::savegame::testing::TempDirectory directory;
    std::unique_ptr<testing::GameHarness> harness;
    std::shared_ptr<platform::di::Context> scene;
};

TEST_F(ScreenshotGameTest, ANewGameAndItsBuildPanel) {
    auto& game = *harness;
    game.RunFrames(900);
    EXPECT_TRUE(game.SaveScreenshot(out / "playing.png"));

    auto hud = std::dynamic_pointer_cast<presentation::hud::views::HudView>(
        scene->Resolve<presentation::hud::HudController>()->View());
    ASSERT_NE(hud, nullptr);
    game.Click(*hud->ManagementPanelButton());
    game.RunFrames(60);
    EXPECT_TRUE(scene->Resolve<presentation::management::IManagementPanelView>()->Visible());
    EXPECT_TRUE(game.SaveScreenshot(out / "build-panel.png"));
}

// The tutorial's dialog over the blocked screen, its arrow on a HUD button and on a world spot.
TEST_F(ScreenshotGameTest, TheTutorialsDialogAndArrows) {
    auto& game = *harness;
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
}

}  // namespace
}  // namespace corvalla::app
