/*
 * Runs the boost HUD button and boost panel controllers against fakes: a campaign whose values the
 * test sets, and two views that record what is written to them. The fixture joins them in a
 * dependency injection context with the real panel services in between, so a click on the HUD
 * button goes through those services before the fake panel turns visible. Campaign values flow
 * through the controllers into recorded texts and flags, while clicks flow the other way, down to
 * the showAd command.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "economy/ad_campaign/IAdCampaignProvider.h"
#include "foundation/lifetime/Disposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Context.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "presentation/ad_campaign/AdCampaignHudButtonController.h"
#include "presentation/ad_campaign/AdCampaignPanelController.h"
#include "presentation/panels/OpenPanelService.h"
#include "presentation/panels/PanelManagementService.h"
#include "presentation/panels/PanelReplaceTopMostPanelStrategy.h"
#include "presentation/support/UiKitFakes.h"

namespace corvalla::presentation::ad_campaign {
namespace {

using test_support::FakeButton;
using test_support::QuietLog;

using platform::rx::ReactiveProperty;

// The boost window with a video that is available on demand; each run of the command is counted.
class FakeAdCampaign final : public economy::ad_campaign::IAdCampaignProvider {
public:
    FakeAdCampaign() {
        // Counting hangs on the command itself, not on the button, so a click that the command
        // refuses leaves videos unchanged. The lambda holds this, and the destructor therefore
        // ends the subscription.
        runs_ = showAd.Subscribe([this](platform::rx::Unit) { ++videos; });
    }
    ~FakeAdCampaign() override { runs_->Dispose(); }

    const platform::rx::IReadOnlyReactiveProperty<bool>& IsActive() const override { return active; }
    const platform::rx::IReadOnlyReactiveProperty<double>& TimeRemainingSeconds() const override {
        return remaining;
    }
    const platform::rx::IReadOnlyReactiveProperty<double>& BoostFactor() const override { return factor; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsAdAvailable() const override { return available; }
    const platform::rx::IReadOnlyReactiveProperty<platform::time::DateTime>& StartsAt() const override {
        return starts;
    }
    const platform::rx::IReadOnlyReactiveProperty<platform::time::DateTime>& EndsAt() const override {
        return starts;
    }
    double MaxBoostTimeSeconds() const override { return maxSeconds; }
    double BoostTimeSeconds() const override { return boostSeconds; }
    platform::rx::ReactiveCommand<>& ShowAdCommand() override { return showAd; }

    // Starts a boost with the given time left.
    void Run(double seconds) {
        // The time is set before the flag, so whoever reacts to active turning true already reads
        // the new remaining time.
        remaining.SetValue(seconds);
        // Zero or less ends a boost: Run(-1.0) stores -1 and turns active off.
        active.SetValue(seconds > 0.0);
    }

    ReactiveProperty<bool> active{false};
    ReactiveProperty<double> remaining{0.0};
    ReactiveProperty<double> factor{2.0};
    ReactiveProperty<bool> available{false};
    ReactiveProperty<platform::time::DateTime> starts{platform::time::DateTime()};
    // 14400 s are 4 h and 3600 s are 1 h, which is where "Max 4h" and "for 1h" in the expected
    // panel texts come from.
    double maxSeconds = 14400.0;
    double boostSeconds = 3600.0;
    // Takes its permission to run from available, and must stay declared after it because members
    // are initialised in declaration order.
    platform::rx::ReactiveCommand<> showAd{available};
    int videos = 0;

private:
    platform::rx::DisposablePtr runs_;
};

class FakeHudButtonView final : public IAdCampaignHudButtonView {
public:
    std::shared_ptr<ui_kit::IButton> OpenButton() const override { return button; }
    void SetFactorText(const std::string& text) override { factor = text; }
    void SetTimeText(const std::string& text) override { time = text; }
    void ShowTimeText(bool show) override { timeShown = show; }

    std::string factor, time;
    // Starts as true, so the check for a hidden time passes only if the controller really called
    // ShowTimeText(false).
    bool timeShown = true;
    std::shared_ptr<FakeButton> button = std::make_shared<FakeButton>();
};

class FakePanelView final : public IAdCampaignPanelView {
public:
    std::optional<platform::rx::Observable<platform::rx::Unit>> OnCloseButton() const override {
        return closeClicks;
    }
    void Close() override { SetVisible(false); }
    void Open() override { SetVisible(true); }
    platform::rx::Observable<bool> OnVisibleChanged() const override { return visibleChanged; }
    std::string Name() const override { return "AdCampaignPanel"; }
    bool Visible() const override { return visible; }
    bool IsDestroyed() const override { return false; }

    void SetDescriptionText(const std::string& text) override { description = text; }
    void SetTimeText(const std::string& text) override { time = text; }
    void SetMaxTimeText(const std::string& text) override { maxTime = text; }
    void SetWatchButtonText(const std::string& text) override { watch = text; }
    void ShowTimerText(bool show) override { timerShown = show; }
    void SetSliderValue(float value) override { slider = value; }
    std::shared_ptr<ui_kit::IButton> WatchButton() const override { return watchButton; }

    std::string description, time, maxTime, watch;
    // timerShown and slider start at values that are wrong for an idle campaign, true and -1, so a
    // controller that writes nothing fails the checks for a hidden timer and an empty bar.
    bool timerShown = true;
    float slider = -1.0f;
    bool visible = false;
    std::shared_ptr<FakeButton> watchButton = std::make_shared<FakeButton>();
    platform::rx::Subject<platform::rx::Unit> closeClicks;
    platform::rx::Subject<bool> visibleChanged;

private:
    void SetVisible(bool value) {
        // The event goes out before the flag changes: a listener that asks Visible() while
        // handling it still reads the old state and has to rely on the value it was passed.
        visibleChanged.OnNext(value);
        visible = value;
    }
};

// The size check must come first. For a text shorter than the ending, the unsigned subtraction
// would wrap round and compare would throw std::out_of_range. Tests use this where a controller
// puts something in front of the part they care about.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The game scene's services the boost button and panel stand on.
class AdCampaignTest : public ::testing::Test {
protected:
    // The member initialisers have already made the context and the fakes when this body runs. The
    // order inside matters: bindings, then Start, then the HUD button, which takes its view as an
    // argument and so comes from a factory.
    AdCampaignTest() {
        auto log = std::make_shared<QuietLog>();
        bag_ = std::make_shared<foundation::lifetime::Disposer>(log, foundation::lifetime::DisposerType::Game,
                                                                "");
        context_->Bind<foundation::lifetime::IDisposer>().FromInstance(bag_);
        context_->Bind<foundation::logging::ILogger>().FromInstance(log);
        context_->BindInterfacesTo<panels::PanelManagementService>().AsSingle();
        context_->BindInterfacesTo<panels::OpenPanelService>().AsSingle();
        context_->Bind<panels::IPanelOpenStrategy>()
            .To<panels::PanelReplaceTopMostPanelStrategy>()
            .AsSingle();
        context_->Bind<economy::ad_campaign::IAdCampaignProvider>().FromInstance(campaign_);
        context_->Bind<IAdCampaignPanelView>().FromInstance(panel_);
        // The fixture never asks for the panel controller itself; NonLazy has the context create
        // it regardless, so that it is there to serve the panel view.
        context_->BindInterfacesAndSelfTo<AdCampaignPanelController>().AsSingle().NonLazy();
        context_->BindFactory<AdCampaignHudButtonController::Factory>();
        context_->Start();
        hudButton_ = context_->Resolve<AdCampaignHudButtonController::Factory>()->Create(hudView_);
        // The controller made by the factory is initialised by hand, before a test reads what it
        // wrote to hudView_.
        hudButton_->Initialize();
    }
    ~AdCampaignTest() override {
        // The bag goes first, so whatever was registered in it is released while the context and
        // its services still exist.
        bag_->Dispose();
        context_->End();
    }

    std::shared_ptr<platform::di::Context> context_ = platform::di::Context::CreateRoot("Game");
    std::shared_ptr<foundation::lifetime::Disposer> bag_;
    std::shared_ptr<FakeAdCampaign> campaign_ = std::make_shared<FakeAdCampaign>();
    std::shared_ptr<FakePanelView> panel_ = std::make_shared<FakePanelView>();
    std::shared_ptr<FakeHudButtonView> hudView_ = std::make_shared<FakeHudButtonView>();
    std::shared_ptr<AdCampaignHudButtonController> hudButton_;
};

TEST_F(AdCampaignTest, TheHudButtonShowsTheFactorAlwaysAndTheTimeLeftOnlyWhileABoostRuns) {
    EXPECT_TRUE(EndsWith(hudView_->factor, "x2")) << hudView_->factor;
    EXPECT_FALSE(hudView_->timeShown) << "no boost, no time";
    campaign_->factor.SetValue(3.0);
    EXPECT_TRUE(EndsWith(hudView_->factor, "x3"));

    struct Case {
        double seconds;
        const char* text;
    };
    // Units that are zero are left out, and the space belongs to the hour and minute parts: 1805 =
    // 30 * 60 + 5 gives "30m 5s", 3661 = 3600 + 60 + 1 gives all three units, and an exact hour
    // keeps its trailing space. The boost is not ended between the cases, so the text has to
    // follow a change of the time alone.
    for (const Case& c :
         {Case{1805.0, "30m 5s"}, Case{3600.0, "1h "}, Case{3661.0, "1h 1m 1s"}, Case{59.0, "59s"}}) {
        campaign_->Run(c.seconds);
        EXPECT_TRUE(hudView_->timeShown);
        EXPECT_EQ(hudView_->time, c.text) << c.seconds;
    }
    campaign_->Run(-1.0);
    EXPECT_FALSE(hudView_->timeShown) << "an ended boost hides its time";
}

TEST_F(AdCampaignTest, TheHudButtonOpensTheBoostPanel) {
    EXPECT_FALSE(panel_->visible);
    hudView_->button->Click();
    EXPECT_TRUE(panel_->visible);
    // Stands for a click on the close button: the fake returns this subject from OnCloseButton,
    // and the value travels from there until Close() is called on the view.
    panel_->closeClicks.OnNext({});
    EXPECT_FALSE(panel_->visible);
}

TEST_F(AdCampaignTest, ThePanelShowsTheOfferInTotalHoursAndTheTimeLeftAgainstTheMost) {
    hudView_->button->Click();
    EXPECT_EQ(panel_->maxTime, "Max 4h");
    EXPECT_TRUE(EndsWith(panel_->description, "x2 for 1h by watching a video.")) << panel_->description;
    EXPECT_FALSE(panel_->timerShown);
    EXPECT_FLOAT_EQ(panel_->slider, 0.0f) << "no boost: an empty bar";

    campaign_->Run(1805.0);
    EXPECT_TRUE(panel_->timerShown);
    // The bar is scaled by the most time that can be collected, so 1805 of 14400 s fill about an
    // eighth. Scaled by the one hour of a single video it would be half full.
    EXPECT_FLOAT_EQ(panel_->slider, static_cast<float>(1805.0 / 14400.0));
    EXPECT_TRUE(EndsWith(panel_->time, " 30m 5s")) << panel_->time;
    campaign_->factor.SetValue(3.0);  // a new factor rewrites the offer at once
    EXPECT_TRUE(EndsWith(panel_->description, "x3 for 1h by watching a video."));
    // Sets the time without Run, so active stays true. This is the moment when the time has
    // dropped below zero but the boost still counts as running; the controller may pass on a
    // negative value or 0.
    campaign_->remaining.SetValue(-5.0);
    EXPECT_LE(panel_->slider, 0.0f) << "the bar itself keeps a negative time at empty";
}

TEST_F(AdCampaignTest, TheWatchButtonRunsTheVideoOnlyWhileOneCanBeShown) {
    hudView_->button->Click();
    EXPECT_EQ(panel_->watch, "Unavailable");
    EXPECT_FALSE(panel_->watchButton->interactable);
    // The click is sent although the button is disabled, and no video may start from it.
    panel_->watchButton->Click();
    EXPECT_EQ(campaign_->videos, 0);

    campaign_->available.SetValue(true);
    EXPECT_TRUE(EndsWith(panel_->watch, " Watch")) << panel_->watch;
    EXPECT_TRUE(panel_->watchButton->interactable);
    panel_->watchButton->Click();
    EXPECT_EQ(campaign_->videos, 1);
    // Turning availability off again has to undo both the text and the enabled state, not just set
    // them once at the start.
    campaign_->available.SetValue(false);  // a video runs
    EXPECT_EQ(panel_->watch, "Unavailable");
    EXPECT_FALSE(panel_->watchButton->interactable);
}

}  // namespace
}  // namespace corvalla::presentation::ad_campaign
