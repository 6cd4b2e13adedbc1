/*
 * Plays a two-step tutorial dialog through its real view, model and controller, from the first
 * text to the closing tap. The model holds the current text id, the controller joins model and
 * view, and taps enter as pointer events through the UI system. Fades move only when the tweens
 * are updated, so a test decides whether a tap comes during a fade or after it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/lifetime/Disposer.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/tutorials/config/TutorialDialogConfig.h"
#include "presentation/tutorials/dialog/TutorialDialogController.h"
#include "presentation/tutorials/dialog/TutorialDialogModel.h"
#include "presentation/tutorials/dialog/views/TutorialDialogView.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::tutorials::dialog::views {
namespace {

// The drawn dialog with its model and controller, tapped with the pointer; time by hand.
class TutorialDialogViewTest : public ::testing::Test {
protected:
    TutorialDialogViewTest() {
        ui->SetScreenSize({1080.0f, 1920.0f});
        // Model and controller share one bag, and both are injected before Initialize.
        model->Inject(bag);
        controller->Inject(bag);
        controller->Initialize();
    }
    // The destructor body runs before any member is destroyed, so the bag is disposed while the
    // view, model and controller still exist.
    ~TutorialDialogViewTest() override { bag->Dispose(); }

    void Run(float seconds) {
        // Rounds to whole steps of 0.01 s: 0.35 s is 35 updates.
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) {
            tweens->Update(0.01f);
        }
    }
    // Presses and releases at the centre of the button, reading its rectangle anew for each tap.
    void Tap() {
        const auto rect = view->Button()->ScreenRect();
        const platform::core::Vector2 at{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
        ui->PointerDown(0, at);
        ui->PointerUp(0, at);
    }

    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Game, "");
    std::shared_ptr<platform::ui::UiSystem> ui = std::make_shared<platform::ui::UiSystem>();
    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    ui_kit::views::WidgetBuilder widgets{std::make_shared<const platform::render::SpriteAtlasRegistry>(),
                                         std::make_shared<platform::render::text::TextLayouter>(
                                             std::make_shared<platform::render::text::FontLibrary>())};
    std::shared_ptr<TutorialDialogView> view = std::make_shared<TutorialDialogView>(ui, widgets, tweens);
    std::shared_ptr<TutorialDialogModel> model = std::make_shared<TutorialDialogModel>();
    // The test's runs of 0.35 s are a little longer than the 0.3 given here, which lets a fade
    // finish before the next tap.
    std::shared_ptr<TutorialDialogController> controller = std::make_shared<TutorialDialogController>(
        view, model, std::make_shared<config::TutorialDialogConfig>(0.3f), tweens);
};

TEST_F(TutorialDialogViewTest, TheBubbleFadesInTheTextAndATapOnItContinuesOnceItHas) {
    EXPECT_FALSE(view->Visible());
    model->ShowDialogSteps(TutorialType::StartGameTutorial, {3, 4});
    ASSERT_TRUE(view->Visible());
    EXPECT_EQ(view->TutorialText()->Text(),
              shell::services::localization::LocalizationService::TutorialDialogText(
                  TutorialType::StartGameTutorial, 3));
    EXPECT_FLOAT_EQ(view->TextBubbleCanvasGroup()->Alpha(), 0.0f);
    // This tap comes at alpha 0 and must be dropped: the id stays 3 and does not move to 4.
    Tap();
    EXPECT_EQ(model->CurrentDialogTextId().Value(), 3) << "still fading in";
    Run(0.35f);
    EXPECT_FLOAT_EQ(view->TextBubbleCanvasGroup()->Alpha(), 1.0f);
    EXPECT_TRUE(view->ArrowCanvasTween()->IsPlaying()) << "the small arrow bounces while the dialog shows";
    Tap();
    EXPECT_EQ(model->CurrentDialogTextId().Value(), 4);
    // The second step gets its own wait before its tap, as the first one did.
    Run(0.35f);
    // Step 4 is the last of the list, so this tap closes the dialog and must also stop the arrow's
    // tween.
    Tap();
    EXPECT_FALSE(view->Visible());
    EXPECT_FALSE(view->ArrowCanvasTween()->IsPlaying());
}

}  // namespace
}  // namespace corvalla::presentation::tutorials::dialog::views
