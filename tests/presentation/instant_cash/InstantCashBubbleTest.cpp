#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/instant_cash/IInstantCashActorModifier.h"
#include "economy/instant_cash/IInstantCashActorProvider.h"
#include "economy/instant_cash/IInstantCashCharacterPanelProvider.h"
#include "foundation/lifetime/Disposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/core/Errors.h"
#include "platform/di/Context.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/instant_cash/InstantCashCharacterBubbleController.h"
#include "presentation/instant_cash/InstantCashCharacterPanelController.h"
#include "presentation/instant_cash/InstantCashConfig.h"
#include "presentation/instant_cash/views/InstantCashCharacterPanelView.h"
#include "presentation/panels/OpenPanelService.h"
#include "presentation/panels/PanelManagementService.h"
#include "presentation/panels/PanelReplaceTopMostPanelStrategy.h"
#include "presentation/support/UiKitFakes.h"

namespace corvalla::presentation::instant_cash {
namespace {

using test_support::FakeBubble;
using test_support::FakeButton;
using test_support::QuietLog;

using economy::instant_cash::InstantCashBubbleIconVariant;

TEST(InstantCashConfigTest, EachIconVariantHasExactlyOneIcon) {
    auto config = InstantCashConfig::FromJson(nlohmann::json::parse(
        R"({"Icons": [{"BubbleIconVariant": 1, "Sprite": "icon/vip_2"}, {"BubbleIconVariant": 0, "Sprite": "icon/vip_1"}]})"));
    EXPECT_EQ(config.GetIcon(InstantCashBubbleIconVariant::Variant1), "icon/vip_1");
    EXPECT_EQ(config.GetIcon(InstantCashBubbleIconVariant::Variant2), "icon/vip_2");

    for (
        const char* broken : {
            R"({"Icons": {}})",
            R"({"Icons": [{"BubbleIconVariant": 0, "Sprite": "a"}]})",
            R"({"Icons": [{"BubbleIconVariant": 0, "Sprite": "a"}, {"BubbleIconVariant": 0, "Sprite": "b"}]})",
            R"({"Icons": [{"BubbleIconVariant": 0, "Sprite": "a"}, {"BubbleIconVariant": 2, "Sprite": "b"}]})",
            R"({"Icons": [{"BubbleIconVariant": 0, "Sprite": "a"}, {"BubbleIconVariant": "1", "Sprite": "b"}]})",
            R"({"Icons": [{"BubbleIconVariant": 0, "Sprite": "a"}, {"BubbleIconVariant": 1}]})",
        }) {
        EXPECT_THROW(InstantCashConfig::FromJson(nlohmann::json::parse(broken)),
                     platform::core::InvalidOperationError)
            << broken;
    }
}

// A VIP visit the test drives: it begins, the guest arrives, it ends.
class FakeVisit final : public economy::instant_cash::IInstantCashActorProvider,
                        public economy::instant_cash::IInstantCashActorModifier,
                        public economy::instant_cash::IInstantCashCharacterPanelProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsActive() const override { return active; }
    const platform::rx::IReadOnlyReactiveProperty<double>& CashAmount() const override { return cash; }
    const platform::rx::IReadOnlyReactiveProperty<InstantCashBubbleIconVariant>& IconVariant()
        const override {
        return variant;
    }
    platform::rx::Observable<platform::rx::Unit> OnActorArrived() const override { return arrived; }
    void SetIsEnabled(bool) override {}
    void Despawn() override { active.SetValue(false); }
    void Collect() override { active.SetValue(false); }
    void Arrive(InstantCashBubbleIconVariant value) override {
        variant.SetValue(value);
        arrived.OnNext({});
    }
    platform::rx::ReactiveCommand<>& ShowAdCommand() override { return showAd; }

    platform::rx::ReactiveProperty<bool> active{false};
    platform::rx::ReactiveProperty<double> cash{500.0};
    platform::rx::ReactiveProperty<InstantCashBubbleIconVariant> variant{
        InstantCashBubbleIconVariant::Variant1};
    platform::rx::Subject<platform::rx::Unit> arrived;
    platform::rx::ReactiveCommand<> showAd{active};
};

// The HUD's bubble, the offer panel drawn and its controller over a fake visit, with the panel
// framework.
class VipOfferGame {
public:
    VipOfferGame() {
        ui->SetScreenSize({1080.0f, 1920.0f});
        context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
        context->Bind<foundation::logging::ILogger>().FromInstance(std::make_shared<QuietLog>());
        context->BindInterfacesTo<panels::PanelManagementService>().AsSingle();
        context->BindInterfacesTo<panels::OpenPanelService>().AsSingle();
        context->Bind<panels::IPanelOpenStrategy>().To<panels::PanelReplaceTopMostPanelStrategy>().AsSingle();
        context
            ->Bind<economy::instant_cash::IInstantCashActorProvider,
                   economy::instant_cash::IInstantCashActorModifier,
                   economy::instant_cash::IInstantCashCharacterPanelProvider>()
            .FromInstance(visit);
        context->Bind<IInstantCashCharacterPanelView>().FromInstance(panel);
        context->BindInstance(std::make_shared<
                              InstantCashConfig>(InstantCashConfig::FromJson(nlohmann::json::parse(
            R"({"Icons": [{"BubbleIconVariant": 0, "Sprite": "icon/vip_1"}, {"BubbleIconVariant": 1, "Sprite": "icon/vip_2"}]})"))));
        context->BindInterfacesAndSelfTo<InstantCashCharacterPanelController>().AsSingle().NonLazy();
        context->BindFactory<InstantCashCharacterBubbleController::Factory>();
        context->Start();
        controller = context->Resolve<InstantCashCharacterBubbleController::Factory>()->Create(bubble);
    }
    ~VipOfferGame() {
        bag->Dispose();
        context->End();
    }

    // A tap on the bubble, and the frames the panel takes to grow in or shrink away.
    void TapBubble() {
        bubble->button->clicks.OnNext({});
        tweens->Update(1.0f);
    }
    void Tap(const std::shared_ptr<ui_kit::views::ReactiveButton>& button) {
        button->OnPointerClick({});
        tweens->Update(1.0f);
    }

    std::shared_ptr<platform::ui::UiSystem> ui = std::make_shared<platform::ui::UiSystem>();
    std::shared_ptr<ui_kit::views::WidgetBuilder> widgets = std::make_shared<ui_kit::views::WidgetBuilder>(
        std::make_shared<platform::render::SpriteAtlasRegistry>(),
        std::make_shared<platform::render::text::TextLayouter>(
            std::make_shared<platform::render::text::FontLibrary>()));
    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    std::shared_ptr<views::InstantCashCharacterPanelView> panel =
        std::make_shared<views::InstantCashCharacterPanelView>(ui, widgets, tweens);
    std::shared_ptr<FakeVisit> visit = std::make_shared<FakeVisit>();
    std::shared_ptr<platform::di::Context> context = platform::di::Context::CreateRoot("Game");
    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        std::make_shared<QuietLog>(), foundation::lifetime::DisposerType::Game, "");
    std::shared_ptr<FakeBubble> bubble = std::make_shared<FakeBubble>();
    std::shared_ptr<InstantCashCharacterBubbleController> controller;
};

TEST(InstantCashBubbleTest, TheBubbleShowsTheGuestOnArrivalLeavesWithTheVisitAndOpensTheOfferOnlyDuringIt) {
    VipOfferGame game;
    auto& bubble = game.bubble;
    auto& visit = game.visit;
    auto& panel = game.panel;
    EXPECT_EQ(bubble->slides, (std::vector<std::string>{"out"})) << "no visit: out of sight";
    EXPECT_EQ(bubble->icon, "icon/vip_1");
    game.TapBubble();
    EXPECT_FALSE(panel->Visible()) << "no offer without a visit";

    visit->active.SetValue(true);
    EXPECT_EQ(bubble->slides.size(), 1u) << "the guest is still walking in";
    visit->Arrive(InstantCashBubbleIconVariant::Variant2);
    EXPECT_EQ(bubble->slides.back(), "in");
    EXPECT_EQ(bubble->icon, "icon/vip_2");
    game.TapBubble();
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->NoText()->Text(), "No, thanks");
    EXPECT_TRUE(panel->DrawnYesButton()->Interactable());

    // Its close button only hides it: the guest waits on.
    panel->Frame().CloseButton()->OnPointerClick({});
    game.tweens->Update(1.0f);
    EXPECT_FALSE(panel->Visible());
    EXPECT_TRUE(visit->active.Value());

    game.TapBubble();
    ASSERT_TRUE(panel->Visible());
    visit->Despawn();
    game.tweens->Update(1.0f);
    EXPECT_EQ(bubble->slides.back(), "out");
    EXPECT_FALSE(panel->Visible()) << "the offer closes with the visit";
    EXPECT_FALSE(panel->DrawnYesButton()->Interactable()) << "no Watch without a visit";
}

TEST(InstantCashBubbleTest, BothAnswersSendTheGuestAwayAndWatchRunsTheVideoFirst) {
    VipOfferGame game;
    std::vector<std::string> events;
    auto watched = game.visit->showAd.Subscribe(
        [&] { events.push_back(game.visit->active.Value() ? "video" : "late"); });
    game.visit->active.SetValue(true);
    game.TapBubble();
    ASSERT_TRUE(game.panel->Visible());
    game.Tap(game.panel->DrawnYesButton());
    EXPECT_EQ(events, (std::vector<std::string>{"video"})) << "asked for while the guest is still there";
    EXPECT_FALSE(game.visit->active.Value());
    EXPECT_FALSE(game.panel->Visible());

    game.visit->active.SetValue(true);
    game.TapBubble();
    ASSERT_TRUE(game.panel->Visible());
    game.Tap(game.panel->DrawnNoButton());
    EXPECT_EQ(events.size(), 1u) << "no video";
    EXPECT_FALSE(game.visit->active.Value());
    EXPECT_FALSE(game.panel->Visible());
    watched->Dispose();
}

}  // namespace
}  // namespace corvalla::presentation::instant_cash
