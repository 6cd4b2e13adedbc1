/*
 * Drives the tutorial dialog from a list of text ids to its completion signal, with the model,
 * controller and headless view wired together as one unit. Showing a list sets the current id, its
 * text appears in the view and the bubble fades in; a press in the view moves on once that fade
 * has ended. Time passes only when a test calls Run, so each test decides whether a press falls
 * inside or after a fade. The disposer holds the subscriptions and is disposed before the
 * fixture's fields go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/lifetime/Disposer.h"
#include "platform/tween/TweenRunner.h"
#include "presentation/tutorials/config/TutorialDialogConfig.h"
#include "presentation/tutorials/dialog/HeadlessTutorialDialogView.h"
#include "presentation/tutorials/dialog/TutorialDialogController.h"
#include "presentation/tutorials/dialog/TutorialDialogModel.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::tutorials::dialog {
namespace {

using shell::services::localization::LocalizationService;

constexpr float kAppearSeconds = 0.5f;

// The dialog's model and controller over the headless view; the fade's time by hand.
class TutorialDialogTest : public ::testing::Test {
protected:
    // Both parts get the disposer before the controller is initialized. That already puts the text
    // of the current id into the still hidden view.
    TutorialDialogTest() {
        model->Inject(bag);
        controller->Inject(bag);
        controller->Initialize();
        bag->Add(model->OnDialogStepsCompleted().Subscribe([this] { ++completions; }));
    }
    // The completion callback captures the fixture, so its subscription has to end while the
    // fields still exist.
    ~TutorialDialogTest() override { bag->Dispose(); }

    // Advances the tweens in steps of 0.01 s. Adding 0.5 rounds to the nearest step count, so a
    // float product slightly below 55 still gives 55 updates instead of 54.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) {
            tweens->Update(0.01f);
        }
    }
    static std::string Line(int id) {
        return LocalizationService::TutorialDialogText(TutorialType::StartGameTutorial, id);
    }

    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Game, "");
    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    std::shared_ptr<HeadlessTutorialDialogView> view = std::make_shared<HeadlessTutorialDialogView>();
    std::shared_ptr<TutorialDialogModel> model = std::make_shared<TutorialDialogModel>();
    // Has to stay declared below the view, the model and the tweens: members are initialized in
    // declaration order, and this initializer uses all three.
    std::shared_ptr<TutorialDialogController> controller = std::make_shared<TutorialDialogController>(
        view, model, std::make_shared<config::TutorialDialogConfig>(kAppearSeconds), tweens);
    int completions = 0;
};

TEST_F(TutorialDialogTest, EachPressAfterTheFadeShowsTheNextTextAndThePastTheLastHidesAndCompletesOnce) {
    model->ShowDialogSteps(TutorialType::StartGameTutorial, {5, 6, 7});
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(view->Text(), Line(5));
    EXPECT_FLOAT_EQ(view->TextBubbleAlpha(), 0.0f) << "fading in";
    for (int id : {6, 7}) {
        // The extra 0.05 s adds five updates beyond the fade, so rounding in the summed steps
        // can't leave it just short of its end.
        Run(kAppearSeconds + 0.05f);
        EXPECT_FLOAT_EQ(view->TextBubbleAlpha(), 1.0f);
        view->PressContinue();
        EXPECT_EQ(view->Text(), Line(id));
        EXPECT_EQ(model->CurrentDialogTextId().Value(), id);
    }
    Run(kAppearSeconds + 0.05f);
    view->PressContinue();
    EXPECT_FALSE(view->Visible());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(model->CurrentDialogTextId().Value(), 7) << "the last id stays";
    view->PressContinue();
    // Continue on the model bypasses the controller's fade check, so the hidden model must itself
    // ignore the call.
    model->Continue();
    EXPECT_EQ(completions, 1) << "hidden: a further press or a stray call finishes nothing";
}

TEST_F(TutorialDialogTest, APressDuringTheFadeIsLost) {
    model->ShowDialogSteps(TutorialType::StartGameTutorial, {5, 6});
    Run(kAppearSeconds / 2.0f);
    view->PressContinue();
    // With the 0.25 s before the press this makes 0.75 s, well past the end of the fade; a
    // remembered press would have shown id 6 by now.
    Run(kAppearSeconds);
    EXPECT_EQ(model->CurrentDialogTextId().Value(), 5) << "not queued for after the fade";
    view->PressContinue();
    EXPECT_EQ(model->CurrentDialogTextId().Value(), 6);
}

TEST_F(TutorialDialogTest, ANewTextStopsTheRunningFadeWithoutLettingAPressThrough) {
    model->ShowDialogSteps(TutorialType::StartGameTutorial, {5, 6});
    Run(kAppearSeconds / 2.0f);
    // Another list arrives (a step shown over a dialog still fading in).
    model->ShowDialogSteps(TutorialType::StartGameTutorial, {8, 9});
    EXPECT_FLOAT_EQ(view->TextBubbleAlpha(), 0.0f);
    // Now 0.55 s have passed since the first fade began but only 0.30 s since the second. A first
    // fade left running would have ended here and opened the way for a press.
    Run(kAppearSeconds / 2.0f + 0.05f);
    EXPECT_FALSE(controller->CanContinue()) << "the first fade's end does not count for the new text";
    view->PressContinue();
    EXPECT_EQ(model->CurrentDialogTextId().Value(), 8);
    Run(kAppearSeconds / 2.0f);
    view->PressContinue();
    EXPECT_EQ(model->CurrentDialogTextId().Value(), 9);
}

TEST_F(TutorialDialogTest, TheFirstTextIsWrittenWhileHiddenAndARepeatOfItNeedsNoNewFade) {
    EXPECT_FALSE(view->Visible());
    EXPECT_EQ(view->Text(), Line(0)) << "the current id's text, while still hidden";
    Run(kAppearSeconds + 0.05f);
    // Id 0 is already the current one and its text is fully faded in, so the press below works
    // without another wait.
    model->ShowDialogSteps(TutorialType::StartGameTutorial, {0, 1});
    EXPECT_TRUE(view->Visible());
    EXPECT_FLOAT_EQ(view->TextBubbleAlpha(), 1.0f) << "the same id: no new fade";
    view->PressContinue();
    EXPECT_EQ(model->CurrentDialogTextId().Value(), 1);
}

TEST_F(TutorialDialogTest, AnEmptyListLeavesTheDialogHiddenForGood) {
    // An empty list gives neither a visible dialog nor a completion, so a caller waiting for the
    // completion signal would get none.
    model->ShowDialogSteps(TutorialType::StartGameTutorial, {});
    Run(kAppearSeconds + 0.05f);
    view->PressContinue();
    model->Continue();
    EXPECT_FALSE(view->Visible());
    EXPECT_EQ(completions, 0);
}

TEST_F(TutorialDialogTest, HidingFromOutsideCompletesNothingAndTheDialogKeepsItsOwnIds) {
    std::vector<int> ids{5, 6};
    model->ShowDialogSteps(TutorialType::StartGameTutorial, ids);
    ids[1] = 9;
    Run(kAppearSeconds + 0.05f);
    view->PressContinue();
    EXPECT_EQ(model->CurrentDialogTextId().Value(), 6)
        << "the caller's later change does not reach the dialog";
    // Id 6 is the last of the list, yet hiding it is not the same as continuing past it: only the
    // latter counts as completion.
    model->SetIsVisible(false);
    EXPECT_FALSE(view->Visible());
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace corvalla::presentation::tutorials::dialog
