/*
 * Runs the time skip bubble and its panel together in a real dependency container, with the offer
 * and the bubble faked. Setting the fake offer's availability slides the bubble in or out, a click
 * on the bubble opens the panel, and the panel's buttons lead back to the offer's ad command or
 * its dismissal. The panel moves by tweens, so a test has to advance the tween runner after each
 * click before it looks at visibility. TimeSkipPanelGame holds the wiring that both tests share.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/lifetime/Disposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Context.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/panels/OpenPanelService.h"
#include "presentation/panels/PanelManagementService.h"
#include "presentation/panels/PanelReplaceTopMostPanelStrategy.h"
#include "presentation/support/UiKitFakes.h"
#include "presentation/time_skip/TimeSkipBubbleController.h"
#include "presentation/time_skip/TimeSkipPanelController.h"
#include "presentation/time_skip/views/TimeSkipPanelView.h"

namespace corvalla::presentation::time_skip {
namespace {

using test_support::FakeBubble;
using test_support::FakeButton;
using test_support::QuietLog;

// Both sides of the offer in one object, so a dismissal made through the modifier is seen at once
// by whoever watches availability through the provider.
class FakeTimeSkip final : public economy::time_skip::ITimeSkipProvider,
                           public economy::time_skip::ITimeSkipModifier {
public:
    platform::rx::ReactiveCommand<>& ShowAdCommand() override { return showAd; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsTimeSkipAvailable() const override {
        return available;
    }
    // Counts before withdrawing the offer, so code that reacts to the availability change already
    // finds the new count.
    void Dismiss() override {
        ++dismissals;
        available.SetValue(false);
    }

    platform::rx::ReactiveProperty<bool> available{false};
    // Takes available as its source, so that member has to be declared, and thereby constructed,
    // before this one.
    platform::rx::ReactiveCommand<> showAd{available};
    int dismissals = 0;
};

// The HUD's bubble, the panel drawn and its controller over a fake offer, with the panel framework.
class TimeSkipPanelGame {
public:
    // Bindings come first, then Start, then the bubble controller, which is made by the factory
    // because it needs the bubble passed in by hand.
    TimeSkipPanelGame() {
        ui->SetScreenSize({1080.0f, 1920.0f});
        context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
        context->Bind<foundation::logging::ILogger>().FromInstance(std::make_shared<QuietLog>());
        context->BindInterfacesTo<panels::PanelManagementService>().AsSingle();
        context->BindInterfacesTo<panels::OpenPanelService>().AsSingle();
        context->Bind<panels::IPanelOpenStrategy>().To<panels::PanelReplaceTopMostPanelStrategy>().AsSingle();
        context->Bind<economy::time_skip::ITimeSkipProvider, economy::time_skip::ITimeSkipModifier>()
            .FromInstance(skip);
        context->Bind<ITimeSkipPanelView>().FromInstance(panel);
        // NonLazy has the panel controller created when the context starts, although this harness
        // itself does not resolve it.
        context->BindInterfacesAndSelfTo<TimeSkipPanelController>().AsSingle().NonLazy();
        context->BindFactory<TimeSkipBubbleController::Factory>();
        context->Start();
        controller = context->Resolve<TimeSkipBubbleController::Factory>()->Create(bubble);
    }
    // The bag goes first, so what has joined it is torn down while the container and its instances
    // still stand.
    ~TimeSkipPanelGame() {
        bag->Dispose();
        context->End();
    }

    std::shared_ptr<platform::ui::UiSystem> ui = std::make_shared<platform::ui::UiSystem>();
    std::shared_ptr<ui_kit::views::WidgetBuilder> widgets = std::make_shared<ui_kit::views::WidgetBuilder>(
        std::make_shared<platform::render::SpriteAtlasRegistry>(),
        std::make_shared<platform::render::text::TextLayouter>(
            std::make_shared<platform::render::text::FontLibrary>()));
    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    // The panel is built from ui, widgets and tweens, so it must stay below them in the
    // declaration order.
    std::shared_ptr<views::TimeSkipPanelView> panel =
        std::make_shared<views::TimeSkipPanelView>(ui, widgets, tweens);
    std::shared_ptr<FakeTimeSkip> skip = std::make_shared<FakeTimeSkip>();
    std::shared_ptr<platform::di::Context> context = platform::di::Context::CreateRoot("Game");
    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        std::make_shared<QuietLog>(), foundation::lifetime::DisposerType::Game, "");
    std::shared_ptr<FakeBubble> bubble = std::make_shared<FakeBubble>();
    std::shared_ptr<TimeSkipBubbleController> controller;
};

TEST(TimeSkipBubbleTest, TheBubbleFollowsTheOfferAndOpensThePanelWhoseCloseButtonDoesNotDecline) {
    TimeSkipPanelGame game;
    auto& bubble = game.bubble;
    auto& skip = game.skip;
    auto& panel = game.panel;
    auto& tweens = game.tweens;
    // The single "out" comes from creating the controller: it acts on the current availability,
    // which starts false, without waiting for a change.
    EXPECT_EQ(bubble->slides, (std::vector<std::string>{"out"})) << "no offer: out of sight";
    skip->available.SetValue(true);
    EXPECT_EQ(bubble->slides.back(), "in");

    // Feeds the click stream directly rather than through Click, so the button's interactable flag
    // plays no part.
    bubble->button->clicks.OnNext({});
    tweens->Update(1.0f / 60.0f);  // the panel starts growing in
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->Frame().Title()->Text(), "Instant Sunrise!");
    EXPECT_FALSE(panel->PromptText()->Text().empty());
    EXPECT_TRUE(panel->DrawnYesButton()->Interactable());
    panel->Frame().CloseButton()->OnPointerClick({});
    // One second in a single step is enough to finish the closing tween, after which the panel
    // counts as hidden.
    tweens->Update(1.0f);
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(skip->dismissals, 0) << "closing is not declining";

    bubble->button->clicks.OnNext({});
    tweens->Update(1.0f / 60.0f);
    // Opening again shows that the close button left the offer standing. It is an assertion
    // because the click on No makes sense only on an open panel.
    ASSERT_TRUE(panel->Visible());
    panel->DrawnNoButton()->OnPointerClick({});
    tweens->Update(1.0f);
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(skip->dismissals, 1);
    EXPECT_EQ(bubble->slides.back(), "out") << "a declined offer slides away";
    // The Yes button follows the offer: it was interactable while the offer stood and goes dead
    // once Dismiss has cleared it.
    EXPECT_FALSE(panel->DrawnYesButton()->Interactable());
}

TEST(TimeSkipBubbleTest, WatchRunsTheVideoAndClosesThePanelAndALapsedOfferClosesItToo) {
    TimeSkipPanelGame game;
    int videos = 0;
    // The subscription is kept because its callback refers to the local counter, which is
    // destroyed before game. Disposing it at the end of the test cuts that tie first.
    auto watched = game.skip->showAd.Subscribe([&videos] { ++videos; });
    game.skip->available.SetValue(true);
    game.bubble->button->clicks.OnNext({});
    game.tweens->Update(1.0f / 60.0f);
    ASSERT_TRUE(game.panel->Visible());
    game.panel->DrawnYesButton()->OnPointerClick({});
    game.tweens->Update(1.0f);
    EXPECT_EQ(videos, 1);
    EXPECT_FALSE(game.panel->Visible());
    EXPECT_EQ(game.skip->dismissals, 0) << "watching is not declining";

    // The fake leaves availability untouched when the ad command runs, so the same offer can open
    // the panel a second time.
    game.bubble->button->clicks.OnNext({});
    game.tweens->Update(1.0f / 60.0f);
    ASSERT_TRUE(game.panel->Visible());
    // No button is clicked this time: the change of availability alone has to close the open
    // panel.
    game.skip->available.SetValue(false);  // the morning, or a video started elsewhere
    game.tweens->Update(1.0f);
    EXPECT_FALSE(game.panel->Visible());
    watched->Dispose();
}

}  // namespace
}  // namespace corvalla::presentation::time_skip
