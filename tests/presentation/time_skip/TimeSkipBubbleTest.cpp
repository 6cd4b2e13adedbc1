#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/time_skip/TimeSkipPanelController.h"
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
#include "presentation/support/UiKitFakes.h"
#include "presentation/time_skip/TimeSkipBubbleController.h"
#include "presentation/time_skip/views/TimeSkipPanelView.h"

namespace corvalla::presentation::time_skip {
namespace {

using test_support::FakeBubble;
using test_support::FakeButton;
using test_support::QuietLog;

class FakeTimeSkip final : public economy::time_skip::ITimeSkipProvider,
                           public economy::time_skip::ITimeSkipModifier {
public:
    platform::rx::ReactiveCommand<>& ShowAdCommand() override { return showAd; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsTimeSkipAvailable() const override {
        return available;
    }
    void Dismiss() override {
        ++dismissals;
        available.SetValue(false);
    }

    platform::rx::ReactiveProperty<bool> available{false};
    platform::rx::ReactiveCommand<> showAd{available};
    int dismissals = 0;
};

TEST(TimeSkipBubbleTest, TheBubbleFollowsTheOfferAndOpensThePanelWhoseCloseButtonDoesNotDecline) {
    auto ui = std::make_shared<platform::ui::UiSystem>();
    ui->SetScreenSize({1080.0f, 1920.0f});
    auto widgets = std::make_shared<ui_kit::views::WidgetBuilder>(
        std::make_shared<platform::render::SpriteAtlasRegistry>(),
        std::make_shared<platform::render::text::TextLayouter>(
            std::make_shared<platform::render::text::FontLibrary>()));
    auto tweens = std::make_shared<platform::tween::TweenRunner>();
    auto panel = std::make_shared<views::TimeSkipPanelView>(ui, widgets, tweens);
    auto skip = std::make_shared<FakeTimeSkip>();

    auto context = platform::di::Context::CreateRoot("Game");
    auto bag = std::make_shared<foundation::lifetime::Disposer>(std::make_shared<QuietLog>(),
                                                                foundation::lifetime::DisposerType::Game, "");
    context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
    context->Bind<economy::time_skip::ITimeSkipProvider, economy::time_skip::ITimeSkipModifier>()
        .FromInstance(skip);
    context->Bind<economy::time_skip::ITimeSkipPanelView>().FromInstance(panel);
    context->BindInterfacesAndSelfTo<economy::time_skip::TimeSkipPanelController>().AsSingle();
    context->BindFactory<TimeSkipBubbleController::Factory>();
    context->Start();
    auto bubble = std::make_shared<FakeBubble>();
    auto controller = context->Resolve<TimeSkipBubbleController::Factory>()->Create(bubble);

    EXPECT_EQ(bubble->slides, (std::vector<std::string>{"out"})) << "no offer: out of sight";
    skip->available.SetValue(true);
    EXPECT_EQ(bubble->slides.back(), "in");

    bubble->button->clicks.OnNext({});
    tweens->Update(1.0f / 60.0f);  // the panel starts growing in
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_FALSE(panel->PromptText()->Text().empty());
    EXPECT_TRUE(panel->YesButton()->Interactable());
    panel->Frame().CloseButton()->OnPointerClick({});
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(skip->dismissals, 0) << "closing is not declining";

    bubble->button->clicks.OnNext({});
    tweens->Update(1.0f / 60.0f);
    ASSERT_TRUE(panel->IsOpen());
    panel->NoButton()->OnPointerClick({});
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(skip->dismissals, 1);
    EXPECT_EQ(bubble->slides.back(), "out") << "a declined offer slides away";
    EXPECT_FALSE(panel->YesButton()->Interactable());

    bag->Dispose();
    context->End();
}

}  // namespace
}  // namespace corvalla::presentation::time_skip
