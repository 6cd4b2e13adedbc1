/*
 * Checks the parsing of the icon config, then runs a bubble controller through one visit, from no
 * guest to the guest's departure. One FakeVisit instance stands behind three interfaces, so
 * changing its active property or calling Arrive reaches the controllers wired by the container
 * from a single source. What the bubble does is read from FakeBubble, which records the icon and
 * slides, and what the offer does from the headless panel view's IsOpen. The bindings are made
 * before the context starts, and the bubble controller is created afterwards through its factory,
 * which takes the view as an argument.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/instant_cash/HeadlessInstantCashCharacterPanelView.h"
#include "economy/instant_cash/IInstantCashActorModifier.h"
#include "economy/instant_cash/IInstantCashActorProvider.h"
#include "economy/instant_cash/IInstantCashCharacterPanelProvider.h"
#include "foundation/lifetime/Disposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/core/Errors.h"
#include "platform/di/Context.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "presentation/instant_cash/InstantCashCharacterBubbleController.h"
#include "presentation/instant_cash/InstantCashConfig.h"

namespace corvalla::presentation::instant_cash {
namespace {

using economy::instant_cash::InstantCashBubbleIconVariant;

// Variant1 has the number 0 in JSON and Variant2 the number 1.
TEST(InstantCashConfigTest, EachIconVariantHasExactlyOneIcon) {
    // The entries are out of order on purpose: a lookup by array position would return icon/vip_2
    // for Variant1, so this passes only if the number in each entry decides.
    auto config = InstantCashConfig::FromJson(nlohmann::json::parse(
        R"({"Icons": [{"BubbleIconVariant": 1, "Sprite": "icon/vip_2"}, {"BubbleIconVariant": 0, "Sprite": "icon/vip_1"}]})"));
    EXPECT_EQ(config.GetIcon(InstantCashBubbleIconVariant::Variant1), "icon/vip_1");
    EXPECT_EQ(config.GetIcon(InstantCashBubbleIconVariant::Variant2), "icon/vip_2");

    // Each document breaks the one-icon-per-variant rule in its own way: an object in place of the
    // array, no entry for 1, 0 listed twice, 2 which belongs to no variant, a number written as a
    // string, and an entry without a sprite. Parsing has to fail right away, not at a later
    // GetIcon.
    for (
        const char* broken : {
            R"({"Icons": {}})",
            R"({"Icons": [{"BubbleIconVariant": 0, "Sprite": "a"}]})",
            R"({"Icons": [{"BubbleIconVariant": 0, "Sprite": "a"}, {"BubbleIconVariant": 0, "Sprite": "b"}]})",
            R"({"Icons": [{"BubbleIconVariant": 0, "Sprite": "a"}, {"BubbleIconVariant": 2, "Sprite": "b"}]})",
            R"({"Icons": [{"BubbleIconVariant": 0, "Sprite": "a"}, {"BubbleIconVariant": "1", "Sprite": "b"}]})",
            R"({"Icons": [{"BubbleIconVariant": 0, "Sprite": "a"}, {"BubbleIconVariant": 1}]})",
        }) {
        // The JSON itself is well formed, so the error has to come from FromJson. The text is
        // streamed so that a failure shows which document was accepted.
        EXPECT_THROW(InstantCashConfig::FromJson(nlohmann::json::parse(broken)),
                     platform::core::InvalidOperationError)
            << broken;
    }
}

// Fills the logger argument of the Disposer and drops what it is given; nothing in this test
// depends on log output.
class QuietLog final : public foundation::logging::ILogger {
public:
    void Log(foundation::logging::LogLevel, std::string_view, std::exception_ptr, std::string_view) override {
    }
    bool LogEnabled(foundation::logging::LogLevel) const override { return true; }
    void SetLogLevel(foundation::logging::LogLevel) override {}
};

// Reports itself interactable whatever it is told, so when a click has no effect the refusal must
// come from the controllers and not from the button.
class FakeButton final : public ui_kit::IButton {
public:
    bool Interactable() const override { return true; }
    void SetInteractable(bool) override {}
    platform::rx::Observable<platform::rx::Unit> OnButtonClicked() const override { return clicks; }
    // Both streams share one subject, so code subscribed to both would receive each click twice.
    platform::rx::Observable<platform::rx::Unit> OnInactiveButtonClicked() const override { return clicks; }
    platform::rx::Subject<platform::rx::Unit> clicks;
};

// Keeps the whole history of slides but only the latest icon, so the test can tell a repeated
// slide from none at all.
class FakeBubble final : public ui_kit::ISlidingBubbleView {
public:
    std::shared_ptr<ui_kit::IButton> Button() const override { return button; }
    void SetIcon(const std::string& spriteName) override { icon = spriteName; }
    void SlideIn() override { slides.push_back("in"); }
    void SlideOut() override { slides.push_back("out"); }

    // Created together with the bubble, so Button() hands out the same object each time and clicks
    // sent by the test reach whoever subscribed earlier.
    std::shared_ptr<FakeButton> button = std::make_shared<FakeButton>();
    std::string icon;
    std::vector<std::string> slides;
};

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
    // Despawn and Collect end the visit identically here: listeners see only active turning false
    // and can't tell which one was called.
    void Despawn() override { active.SetValue(false); }
    void Collect() override { active.SetValue(false); }
    void SetIsEnabled(bool) override {}
    void Arrive(InstantCashBubbleIconVariant value) override {
        // The variant is set before the arrival is announced, so a handler of arrived that reads
        // IconVariant gets the new guest's value and not the previous one.
        variant.SetValue(value);
        arrived.OnNext({});
    }
    platform::rx::ReactiveCommand<>& ShowAdCommand() override { return showAd; }

    platform::rx::ReactiveProperty<bool> active{false};
    platform::rx::ReactiveProperty<double> cash{500.0};
    platform::rx::ReactiveProperty<InstantCashBubbleIconVariant> variant{
        InstantCashBubbleIconVariant::Variant1};
    platform::rx::Subject<platform::rx::Unit> arrived;
    // Built from active, which must therefore stay declared above it, since members are
    // initialised in declaration order.
    platform::rx::ReactiveCommand<> showAd{active};
};

// Slides through the stages: {"out"} with no visit, still {"out"} while the guest walks in, then
// "in" on arrival and "out" again at the end.
TEST(InstantCashBubbleTest, TheBubbleShowsTheGuestOnArrivalLeavesWithTheVisitAndOpensTheOfferOnlyDuringIt) {
    auto context = platform::di::Context::CreateRoot("Game");
    auto bag = std::make_shared<foundation::lifetime::Disposer>(std::make_shared<QuietLog>(),
                                                                foundation::lifetime::DisposerType::Game, "");
    auto visit = std::make_shared<FakeVisit>();
    auto panel = std::make_shared<economy::instant_cash::HeadlessInstantCashCharacterPanelView>();
    context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
    // All three interfaces must resolve to this one object. With separate instances, an Arrive or
    // Despawn would not be seen by code that reads the provider.
    context
        ->Bind<economy::instant_cash::IInstantCashActorProvider,
               economy::instant_cash::IInstantCashActorModifier,
               economy::instant_cash::IInstantCashCharacterPanelProvider>()
        .FromInstance(visit);
    context->Bind<economy::instant_cash::IInstantCashCharacterPanelView>().FromInstance(panel);
    context->BindInstance(std::make_shared<
                          InstantCashConfig>(InstantCashConfig::FromJson(nlohmann::json::parse(
        R"({"Icons": [{"BubbleIconVariant": 0, "Sprite": "icon/vip_1"}, {"BubbleIconVariant": 1, "Sprite": "icon/vip_2"}]})"))));
    // The real panel controller is used here, so the test covers the path from a click on the
    // bubble to the opened panel.
    context->BindInterfacesAndSelfTo<economy::instant_cash::InstantCashCharacterPanelController>().AsSingle();
    context->BindFactory<InstantCashCharacterBubbleController::Factory>();
    context->Start();
    auto bubble = std::make_shared<FakeBubble>();
    // By the time Create returns, the bubble already mirrors the current state: active is false,
    // which gives one "out", and variant is Variant1, which gives icon/vip_1.
    auto controller = context->Resolve<InstantCashCharacterBubbleController::Factory>()->Create(bubble);

    EXPECT_EQ(bubble->slides, (std::vector<std::string>{"out"})) << "no visit: out of sight";
    EXPECT_EQ(bubble->icon, "icon/vip_1");
    bubble->button->clicks.OnNext({});
    EXPECT_FALSE(panel->IsOpen()) << "no offer without a visit";

    visit->active.SetValue(true);
    // The start of a visit alone must not move the bubble. Checking the count also catches a
    // second "out", which a look at the last entry would miss.
    EXPECT_EQ(bubble->slides.size(), 1u) << "the guest is still walking in";
    visit->Arrive(InstantCashBubbleIconVariant::Variant2);
    EXPECT_EQ(bubble->slides.back(), "in");
    EXPECT_EQ(bubble->icon, "icon/vip_2");
    bubble->button->clicks.OnNext({});
    EXPECT_TRUE(panel->IsOpen());

    // Despawn only sets active to false, and that one change must both slide the bubble out and
    // close the panel opened by the click above.
    visit->Despawn();
    EXPECT_EQ(bubble->slides.back(), "out");
    EXPECT_FALSE(panel->IsOpen()) << "the offer closes with the visit";
    bag->Dispose();
    context->End();
}

}  // namespace
}  // namespace corvalla::presentation::instant_cash
