/*
 * Starts a real game in a temporary directory and drives the tutorial arrow and dialog by hand,
 * through their modifier interfaces, instead of letting the tutorial script do it. The fixture
 * loads the game and resolves the arrow, its view and the HUD from the game scene's context. The
 * tests then block input or show an arrow, run some frames and click, and read the outcome from
 * whether a panel became visible. If loading fails, the resolved pointers stay null, so a test has
 * to check loaded_ before it touches them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/GameHarness.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "presentation/area_management/IAreaManagementPanelView.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/feedback/IFeedbackPanelView.h"
#include "presentation/hud/HudController.h"
#include "presentation/hud/views/HudView.h"
#include "presentation/management/IManagementPanelView.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/arrow/ITutorialArrowView.h"
#include "presentation/tutorials/arrow/views/TutorialArrowView.h"
#include "presentation/tutorials/dialog/HeadlessTutorialDialogView.h"
#include "presentation/tutorials/dialog/ITutorialDialogModifier.h"
#include "presentation/tutorials/dialog/ITutorialDialogProvider.h"

namespace corvalla::app {
namespace {

using presentation::tutorials::arrow::ArrowSize;
using presentation::tutorials::arrow::ArrowSpace;
using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// A new game whose tutorial arrow the test drives, played with the mouse through the engine's
// input and the UI, as the player taps.
class TutorialArrowAndDialogGameTest : public ::testing::Test {
protected:
    // GoogleTest's fatal assertions cannot be used in a constructor, so a failed load is kept in
    // loaded_ and the set-up stops there; the tests assert on it first.
    TutorialArrowAndDialogGameTest() {
        options_.directory = directory_.Path();
        game_ = std::make_unique<GameHarness>(options_);
        game_->Start();
        loaded_ = game_->RunUntilLoaded(kPlaying);
        if (!loaded_) {
            return;
        }
        context_ = game_->SceneContext(SceneIndex::Game);
        arrow_ = context_->Resolve<presentation::tutorials::arrow::ITutorialArrowModifier>();
        // The cast gives null when the bound view is not the drawn arrow, and the tests need the
        // drawn one for its canvas and hole.
        view_ = std::dynamic_pointer_cast<presentation::tutorials::arrow::views::TutorialArrowView>(
            context_->Resolve<presentation::tutorials::arrow::ITutorialArrowView>());
        hud_ = std::dynamic_pointer_cast<presentation::hud::views::HudView>(
            context_->Resolve<presentation::hud::HudController>()->View());
    }
    ~TutorialArrowAndDialogGameTest() override {
        if (loaded_) {
            game_->Quit();
        }
    }

    // The world button of the first unlocked small table.
    std::shared_ptr<platform::ui::UiElement> SmallTableButton() const {
        auto scene = game_->engine->Scenes()->Find(static_cast<int>(SceneIndex::Game));
        for (const auto& root : scene->Objects().Find("World")->Children()) {
            auto button = root->Name() == "Small table" ? root->Find("Open panel") : nullptr;
            if (button == nullptr || !button->ActiveSelf()) {
                continue;
            }
            // The button the player taps stands on a canvas of its own, outside the table's
            // object, so it is matched by canvas name and by world x, equal to within 1e-4. Height
            // is not compared.
            for (const auto& canvas : game_->ui->Canvases()) {
                if (canvas->Name() == "AreaPanelButton" && canvas->ActiveSelf() &&
                    std::abs(canvas->WorldPosition().x - button->WorldPosition().x) < 1e-4f) {
                    return canvas->Children().front();
                }
            }
        }
        return nullptr;
    }

    // Declared before the game, so it is destroyed after it: the game's directory outlives the
    // game.
    foundation::savegame::testing::TempDirectory directory_;
    HarnessOptions options_;
    std::unique_ptr<GameHarness> game_;
    bool loaded_ = false;
    std::shared_ptr<platform::di::Context> context_;
    std::shared_ptr<presentation::tutorials::arrow::ITutorialArrowModifier> arrow_;
    std::shared_ptr<presentation::tutorials::arrow::views::TutorialArrowView> view_;
    std::shared_ptr<presentation::hud::views::HudView> hud_;
};

// Three taps on a blocked screen: with no arrow, beside the arrow's hole, and in the hole. The
// misses come before the hit, so no panel is open yet when they are checked.
TEST_F(TutorialArrowAndDialogGameTest, WhileInputIsBlockedOnlyTheControlUnderTheArrowTakesATap) {
    ASSERT_TRUE(loaded_);
    ASSERT_NE(view_, nullptr);
    ASSERT_NE(hud_, nullptr);
    auto buildPanel = context_->Resolve<presentation::management::IManagementPanelView>();
    auto feedbackPanel = context_->Resolve<presentation::feedback::IFeedbackPanelView>();
    auto feedbackButton = std::dynamic_pointer_cast<platform::ui::UiElement>(hud_->FeedbackButton());
    ASSERT_NE(feedbackButton, nullptr);

    arrow_->BlockInput();
    game_->Click(*hud_->ManagementPanelButton());
    EXPECT_FALSE(buildPanel->Visible()) << "no arrow: the whole screen is blocked";

    arrow_->ShowAt(hud_->ManagementPanelButton(), ArrowSize::Square);
    game_->RunFrames(1);
    game_->Click(*feedbackButton);
    EXPECT_FALSE(feedbackPanel->Visible()) << "outside the hole: swallowed";
    game_->Click(*hud_->ManagementPanelButton());
    EXPECT_TRUE(buildPanel->Visible()) << "inside the hole: the button under the arrow takes it";
}

// Shows an arrow at a fixed world point, moves the camera, then clicks the table at its new screen
// position. A hole that kept its old screen position would swallow that click.
TEST_F(TutorialArrowAndDialogGameTest, TheWorldArrowsHoleFollowsItOverTheScreenAsTheCameraMoves) {
    ASSERT_TRUE(loaded_);
    auto table = SmallTableButton();
    ASSERT_NE(table, nullptr) << "a new game has an unlocked small table with its button";
    auto areaPanel = context_->Resolve<presentation::area_management::IAreaManagementPanelView>();
    const auto tableWorld = table->RootCanvas()->WorldPosition();

    arrow_->BlockInput();
    arrow_->ShowAt({tableWorld.x, tableWorld.y, 0.0f}, ArrowSpace::Sprite, ArrowSize::Square);
    // The camera moves away from where it showed the table when the arrow came.
    auto camera = context_->Resolve<platform::render::Camera>();
    const auto before = camera->WorldToScreen(tableWorld);
    // The camera is aimed beside the table, 1.5 right and 1.0 down in world units, so the table
    // lands on a different part of the screen.
    context_->Resolve<presentation::camera::IGameCameraModifier>()->FocusOnInstantly(
        {tableWorld.x + 1.5f, tableWorld.y - 1.0f, 0.0f}, false,
        presentation::camera::CameraZoomLevel::Focus);
    game_->RunFrames(2);
    const auto after = camera->WorldToScreen(tableWorld);
    // Guards the test itself: if the table hardly moved on screen, the click below would pass even
    // with a hole that never follows. The two axis shifts are added, so 30 across and 25 down
    // gives 55 and is enough.
    ASSERT_GT(std::abs(after.x - before.x) + std::abs(after.y - before.y), 50.0f) << "the camera moved";

    game_->Click(*table);
    EXPECT_TRUE(areaPanel->Visible()) << "the hole sits where the table now shows";
}

// While shown, the canvas arrow is a child of the control it points at, so destroying that control
// would take the arrow with it. Hiding must move it back home first, and it must still be usable
// afterwards.
TEST_F(TutorialArrowAndDialogGameTest, ACanvasArrowUnderAPanelControlSurvivesThePanelAndGoesHomeWhenHidden) {
    ASSERT_TRUE(loaded_);
    auto& canvasArrow = view_->Canvas();
    arrow_->ShowAt(hud_->ManagementPanelButton(), ArrowSize::Wide);
    EXPECT_TRUE(canvasArrow.Canvas()->IsChildOf(*hud_->ManagementPanelButton()));
    arrow_->HideArrows();
    EXPECT_TRUE(canvasArrow.IsHome());
    hud_->ManagementPanelButton()->Destroy();
    EXPECT_FALSE(canvasArrow.Canvas()->IsDestroyed()) << "it no longer hangs under the destroyed control";
    arrow_->ShowAt({100.0f, 200.0f, 0.0f}, ArrowSpace::Canvas, ArrowSize::Square);
    EXPECT_TRUE(canvasArrow.IsShown());
}

TEST_F(TutorialArrowAndDialogGameTest, WithoutTextLayoutTheDialogRunsOverItsHeadlessViewOnTheGamesTime) {
    ASSERT_TRUE(loaded_);
    auto view = std::dynamic_pointer_cast<presentation::tutorials::dialog::HeadlessTutorialDialogView>(
        context_->Resolve<presentation::tutorials::dialog::ITutorialDialogView>());
    ASSERT_NE(view, nullptr) << "the harness has no text layout";
    auto dialog = context_->Resolve<presentation::tutorials::dialog::ITutorialDialogProvider>();
    int completions = 0;
    // The callback writes to a local by reference, so the subscription is disposed before the test
    // returns.
    auto completed = dialog->OnDialogStepsCompleted().Subscribe([&] { ++completions; });
    context_->Resolve<presentation::tutorials::dialog::ITutorialDialogModifier>()->ShowDialogSteps(
        presentation::tutorials::TutorialType::StartGameTutorial, {2});
    EXPECT_TRUE(view->Visible());
    game_->RunFrames(60);
    // The dialog was given a single text, so one press both closes the view and reports completion
    // once.
    view->PressContinue();
    EXPECT_FALSE(view->Visible());
    EXPECT_EQ(completions, 1);
    completed->Dispose();
}

}  // namespace
}  // namespace corvalla::app
