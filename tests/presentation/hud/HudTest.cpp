/*
 * Covers the cash text and three timed HUD widgets. The cash test builds the controller through
 * its factory with fake cash and a fake view, and watches which texts arrive until the bag is
 * disposed. The widget tests use real UI elements and tweens but no game loop: input frames, ticks
 * and tween time are all advanced by the test. Several of them start a second effect before the
 * first has ended, to show that the older tween no longer counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/cash/ICashPersistence.h"
#include "foundation/lifetime/Disposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Context.h"
#include "platform/engine/Input.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/hud/ResourcesController.h"
#include "presentation/hud/views/IngameNotificationView.h"
#include "presentation/hud/views/MouseClickEffect.h"
#include "presentation/hud/views/StaffFiredNotificationView.h"
#include "presentation/support/UiKitFakes.h"

namespace corvalla::presentation::hud {
namespace {

using test_support::QuietLog;

// Only Cash() gives something to work with; CanBuy fills out the interface and returns null, so
// this fake suits code that just reads or watches the cash.
class FakeCash final : public economy::cash::ICashPersistence {
public:
    platform::rx::ReactiveProperty<double>& Cash() override { return cash; }
    std::shared_ptr<platform::rx::IReadOnlyReactiveProperty<bool>> CanBuy(
        const platform::rx::IReadOnlyReactiveProperty<double>&) override {
        return nullptr;
    }
    // The starting value has a fraction so that the test can see the decimals being dropped.
    platform::rx::ReactiveProperty<double> cash{1234.75};
};

// Keeps every text in order of arrival, so the length of the list tells how often the controller
// updated the view.
class FakeResourcesView final : public IResourcesHudView {
public:
    void SetCashText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

TEST(ResourcesControllerTest, TheCashShowsAtOnceAndOnEveryChangeWithoutDecimalsUntilTheGameEnds) {
    auto context = platform::di::Context::CreateRoot("Game");
    auto bag = std::make_shared<foundation::lifetime::Disposer>(std::make_shared<QuietLog>(),
                                                                foundation::lifetime::DisposerType::Game, "");
    auto cash = std::make_shared<FakeCash>();
    context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
    context->Bind<economy::cash::ICashPersistence>().FromInstance(cash);
    context->BindFactory<ResourcesController::Factory>();
    context->Start();
    auto view = std::make_shared<FakeResourcesView>();
    // Create alone has to bring the first text: the cash is not changed between here and the check
    // for one entry.
    auto controller = context->Resolve<ResourcesController::Factory>()->Create(view);

    ASSERT_EQ(view->texts.size(), 1u);
    const std::string first = view->texts.back();
    EXPECT_NE(first.find("<sprite"), std::string::npos) << "the cash sprite first: " << first;
    // The first "1" belongs to the amount, 1234 and some fraction, so the sprite tag has to open
    // before the number begins.
    EXPECT_LT(first.find("<sprite"), first.find("1"));
    EXPECT_EQ(first.find('.'), std::string::npos) << "no decimals: " << first;
    cash->cash.SetValue(99.0);
    ASSERT_EQ(view->texts.size(), 2u);
    EXPECT_NE(view->texts.back().find("99"), std::string::npos);

    bag->Dispose();  // the game context ends; the controller may outlive it
    // The context is still running here, so the missing third text shows that the bag alone cuts
    // the subscription.
    cash->cash.SetValue(5.0);
    EXPECT_EQ(view->texts.size(), 2u);
    context->End();
}

// The HUD's drawn widgets over a UI at the reference size, their tweens driven by hand.
class HudWidgetsTest : public ::testing::Test {
protected:
    HudWidgetsTest() {
        // At this size a screen point and the ring's anchored position have the same numbers,
        // which lets the tap test compare them directly.
        ui_->SetScreenSize({1080.0f, 1920.0f});
        canvas_ = ui_->CreateScreenCanvas("Hud");
    }

    std::shared_ptr<platform::ui::UiSystem> ui_ = std::make_shared<platform::ui::UiSystem>();
    std::shared_ptr<ui_kit::views::WidgetBuilder> widgets_ = std::make_shared<ui_kit::views::WidgetBuilder>(
        std::make_shared<platform::render::SpriteAtlasRegistry>(),
        std::make_shared<platform::render::text::TextLayouter>(
            std::make_shared<platform::render::text::FontLibrary>()));
    std::shared_ptr<platform::tween::TweenRunner> tweens_ = std::make_shared<platform::tween::TweenRunner>();
    std::shared_ptr<platform::ui::Canvas> canvas_;

    // Runs the tweens frame by frame, as the game does.
    void Run(float seconds) {
        // Summing 1/60 in floats is inexact, so a run may take one frame more than expected. The
        // tests therefore check well away from the moment at which something changes.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            tweens_->Update(1.0f / 60.0f);
        }
    }
};

TEST_F(HudWidgetsTest, TheTapRingRestartsAtEachPressAndHidesWhenGrownButNotForTwoFingers) {
    auto input = std::make_shared<platform::engine::Input>();
    views::MouseClickEffect effect(ui_, widgets_, tweens_, input);
    const auto& ring = effect.Ring();
    EXPECT_FALSE(ring->ActiveSelf());
    EXPECT_FALSE(ring->RaycastTarget());

    // Each press gets its own input frame, so the Tick that follows looks at that press and not at
    // an earlier one.
    input->BeginFrame();
    input->Click({100.0f, 200.0f});
    effect.Tick();
    ASSERT_TRUE(ring->ActiveSelf());
    EXPECT_EQ(ring->AnchoredPosition(), (platform::core::Vector2{100.0f, 200.0f})) << "under the pointer";
    // Tick only places the ring and starts its tween; the scale stays 0 until the tweens are
    // updated.
    EXPECT_EQ(ring->LocalScale().x, 0.0f);
    EXPECT_EQ(ui_->Raycast({100.0f, 200.0f}), nullptr) << "the ring takes no pointer hits";

    tweens_->Update(0.1f);
    EXPECT_GT(ring->LocalScale().x, 0.0f);
    input->BeginFrame();
    input->Tap(7, {500.0f, 500.0f});  // a second tap while it grows
    effect.Tick();
    EXPECT_EQ(ring->AnchoredPosition(), (platform::core::Vector2{500.0f, 500.0f}));
    EXPECT_EQ(ring->LocalScale().x, 0.0f) << "restarted from nothing";
    // 0.25 s have now passed since the first tap but only 0.15 s since the second. If the first
    // tween were still running it would hide the ring here.
    tweens_->Update(0.15f);
    EXPECT_TRUE(ring->ActiveSelf()) << "the first tap's tween no longer ends it";
    // This makes 0.25 s since the second tap, enough for its own tween to finish and hide the
    // ring.
    tweens_->Update(0.1f);
    EXPECT_FALSE(ring->ActiveSelf()) << "hidden once grown";

    input->BeginFrame();
    // Both touches begin before the single Tick, so the effect sees two presses at once and must
    // not choose either of them.
    input->PressTouch(1, {300.0f, 300.0f});
    input->PressTouch(2, {600.0f, 600.0f});
    effect.Tick();
    EXPECT_FALSE(ring->ActiveSelf()) << "two fingers in one frame show no ring";
}

TEST_F(HudWidgetsTest, AStaffQuitNoticeStaysFiveSecondsAndANewOneStartsItsTimeAgain) {
    auto parent =
        widgets_->AddImage(*canvas_, "Notice", platform::ui::RectTransform::At({0.5f, 1.0f}, {800, 300}));
    auto title = widgets_->AddLabel(*parent, "Title", platform::ui::RectTransform::Stretch(), 40.0f);
    auto body = widgets_->AddLabel(*parent, "Body", platform::ui::RectTransform::Stretch(), 40.0f);
    // The notice works on elements made by its caller and hides the parent itself on construction,
    // as the next check shows.
    views::StaffFiredNotificationView notice({parent, title, body}, tweens_);
    EXPECT_FALSE(parent->ActiveSelf()) << "hidden at first";

    notice.ShowNotification("You were unable to pay some salaries.", "Waiter x1");
    EXPECT_TRUE(parent->ActiveSelf());
    EXPECT_EQ(body->Text(), "Waiter x1");
    Run(3.0f);
    EXPECT_FLOAT_EQ(parent->LocalScale().x, 1.0f);
    notice.ShowNotification("You were unable to pay some salaries.", "Chef x2");
    // 7 s after the first notice but only 4 s after the second: a hide still pending from the
    // first would have closed it by now.
    Run(4.0f);
    EXPECT_TRUE(parent->ActiveSelf()) << "the first notice's hide does not cut the second short";
    EXPECT_EQ(body->Text(), "Chef x2");
    // 5.6 s since the second notice leave room for growing, the five seconds of holding and the
    // shrink at the end.
    Run(1.6f);
    EXPECT_FALSE(parent->ActiveSelf()) << "gone five seconds and a shrink after it grew";
    EXPECT_FLOAT_EQ(parent->LocalScale().x, 0.0f);
}

TEST_F(HudWidgetsTest, ToastsStackWhileTheyShowAndEachIsDestroyedAfterItsTime) {
    auto container = canvas_->CreateChild<platform::ui::UiElement>("Toasts");
    views::IngameNotificationView toasts(container, widgets_, tweens_);
    toasts.ShowNotification("+$10", {0.2f, 0.6f, 0.2f, 1.0f}, 2.0f);
    toasts.ShowNotification("-$4", {0.8f, 0.2f, 0.2f, 1.0f}, 4.0f);
    ASSERT_EQ(container->ChildCount(), 2u);
    // These shared pointers keep the toasts' objects alive, so IsDestroyed can still be asked
    // after the toasts are gone from the screen.
    auto first = std::dynamic_pointer_cast<platform::ui::Image>(container->Child(0));
    auto second = std::dynamic_pointer_cast<platform::ui::Image>(container->Child(1));
    EXPECT_EQ(first->GetColor(), (platform::core::Color{0.2f, 0.6f, 0.2f, 1.0f}));
    EXPECT_LT(second->AnchoredPosition().y, first->AnchoredPosition().y) << "the second below the first";
    EXPECT_EQ(first->LocalScale().x, 0.0f) << "each grows in";

    // One step of 2.45 s covers the first toast's growth, its 2 s and its going, but falls short
    // of the second's 4 s. The step crosses several parts of the animation, so time left over from
    // one part must carry on into the next.
    tweens_->Update(0.2f + 2.0f + 0.25f);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_FALSE(second->IsDestroyed());
    // The total is now 4.45 s, the same sum for the toast that was asked to show for 4 s.
    tweens_->Update(2.0f);
    EXPECT_TRUE(second->IsDestroyed());
}

}  // namespace
}  // namespace corvalla::presentation::hud
