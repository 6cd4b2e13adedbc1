/*
 * Follows a banner request from the model through the controller to the drawn view, and then
 * through its timed life. The controller is initialized before any request, and showing takes
 * effect at once. Growing, holding and hiding advance only when Run updates the tweens, so a test
 * decides exactly how much time has passed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/lifetime/Disposer.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/feedback/FeedbackBannerController.h"
#include "presentation/feedback/FeedbackBannerModel.h"
#include "presentation/feedback/views/FeedbackBannerView.h"

namespace corvalla::presentation::feedback {
namespace {

using views::FeedbackBannerView;

// The banner's model, controller and drawn view as the game scene binds them; time by hand.
class FeedbackBannerTest : public ::testing::Test {
protected:
    FeedbackBannerTest() {
        model->Inject(bag);
        controller->Inject(bag);
        controller->Initialize();
    }
    // Disposing the bag ends what the model and controller tied to it before the members
    // themselves are destroyed.
    ~FeedbackBannerTest() override { bag->Dispose(); }

    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest count of 0.01 s steps. Without it a
        // product just under a whole number, such as 79.99, would be cut to 79 and lose a step.
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) {
            tweens->Update(0.01f);
        }
    }

    std::shared_ptr<platform::ui::UiSystem> ui = std::make_shared<platform::ui::UiSystem>();
    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    ui_kit::views::WidgetBuilder widgets{std::make_shared<const platform::render::SpriteAtlasRegistry>(),
                                         std::make_shared<platform::render::text::TextLayouter>(
                                             std::make_shared<platform::render::text::FontLibrary>())};
    std::shared_ptr<foundation::lifetime::Disposer> bag =
        std::make_shared<foundation::lifetime::Disposer>(nullptr, foundation::lifetime::DisposerType::Game, "");
    // Members are built in the order they are declared, so the view must stay below ui, widgets
    // and tweens, and the controller below the view and the model.
    std::shared_ptr<FeedbackBannerView> view = std::make_shared<FeedbackBannerView>(ui, widgets, tweens);
    std::shared_ptr<FeedbackBannerModel> model = std::make_shared<FeedbackBannerModel>();
    std::shared_ptr<FeedbackBannerController> controller = std::make_shared<FeedbackBannerController>(view, model);
};

TEST_F(FeedbackBannerTest, ARequestAtOnceShowsTheWholeBannerWhichThenHidesItself) {
    EXPECT_FALSE(view->Visible()) << "hidden until asked";
    model->ShowBanner("Not enough cash");
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(view->Text()->Text(), "Not enough cash");
    Run(0.5f);
    EXPECT_FLOAT_EQ(view->Body()->LocalScale().x, 1.0f) << "popped in and holding";
    // This brings the total to 1.3 s, just past the 1.2 s that a banner stays.
    Run(0.8f);
    EXPECT_FALSE(view->Visible()) << "hidden, not merely shrunk";
    EXPECT_FLOAT_EQ(view->Body()->LocalScale().x, FeedbackBannerView::kRestingScale);
}

TEST_F(FeedbackBannerTest, ASecondRequestReplacesTheTextAndShowsTheFullTimeAgain) {
    model->ShowBanner("Not enough cash");
    Run(1.0f);
    model->ShowBanner("Not enough power");
    EXPECT_EQ(view->Text()->Text(), "Not enough power");
    // Now 2.1 s have passed since the first request but only 1.1 s since the second, so a hide
    // left over from the first would already have struck.
    Run(1.1f);
    EXPECT_TRUE(view->Visible()) << "1.2 s from the second request, not from the first";
    Run(0.2f);
    EXPECT_FALSE(view->Visible());
}

}  // namespace
}  // namespace corvalla::presentation::feedback
