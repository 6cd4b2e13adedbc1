/*
 * Plays the return of a player from the offline timer to the pop-up. An offline time goes in
 * through Return; the idle time, boost, spending and pop-up models turn it into earnings and
 * wages, the cash is settled, and the controller fills the headless view. All of this happens
 * inside the call to Return, so tests check the results straight after it. Rates, boost windows
 * and opening hours must therefore be set beforehand. Pay and limits come from the design tables,
 * so the expected numbers depend on that data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/ad_campaign/IAdCampaignProvider.h"
#include "economy/idle_cash/IdleBoostModel.h"
#include "economy/idle_cash/IdleImporter.h"
#include "economy/idle_cash/IdleSavegamePersistence.h"
#include "economy/idle_cash/IdleSpendingModel.h"
#include "economy/idle_cash/IdleTimeModel.h"
#include "economy/idle_cash/pop_up/IdleCashPopUpModel.h"
#include "economy/staff/StaffTestRig.h"
#include "economy/support/FakeRewardedVideoService.h"
#include "economy/support/RecordingLogger.h"
#include "economy/support/WorldFakes.h"
#include "platform/di/Context.h"
#include "presentation/idle_cash/HeadlessIdleCashPopupView.h"
#include "presentation/idle_cash/IdleCashPopupController.h"
#include "presentation/panels/OpenPanelService.h"
#include "presentation/panels/PanelManagementService.h"
#include "presentation/panels/PanelReplaceTopMostPanelStrategy.h"
#include "shell/design/DesignTables.h"

namespace corvalla::economy::idle_cash {
namespace {

using platform::time::DateTime;
using platform::time::DateTimeKind;
using staff::StaffType;

// A fixed present moment: the boost windows are laid out around it, so their overlap with the time
// away does not depend on when the test runs.
const DateTime kNow(2025, 6, 1, 12, 0, 0, DateTimeKind::Utc);

class OfflineTimerFake final : public shell::services::time::IOfflineTimeProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<std::int64_t>& OfflineSeconds() const override {
        return seconds;
    }
    // Notifies even if the value is unchanged. With a plain set, a second return of 61 s could
    // pass unnoticed, and two tests rely on it counting.
    void Return(std::int64_t value) { seconds.SetValueAndForceNotify(value); }
    platform::rx::ReactiveProperty<std::int64_t> seconds{0};
};

class TimeFake final : public shell::services::time::ITimeService {
public:
    DateTime UtcNow() const override { return kNow; }
    DateTime ClientNow() const override { return kNow; }
    std::int64_t GetSecondsUntilNow(DateTime) const override { return 0; }
};

// A boost window is set through startsAt and endsAt, which begin equal and so span no time. The
// factor of 2 doubles whatever falls inside the window. IsAdAvailable shares the active flag, so
// the two cannot differ here.
class AdCampaignFake final : public ad_campaign::IAdCampaignProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsActive() const override { return active; }
    const platform::rx::IReadOnlyReactiveProperty<double>& TimeRemainingSeconds() const override {
        return remaining;
    }
    const platform::rx::IReadOnlyReactiveProperty<double>& BoostFactor() const override { return factor; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsAdAvailable() const override { return active; }
    const platform::rx::IReadOnlyReactiveProperty<DateTime>& StartsAt() const override { return startsAt; }
    const platform::rx::IReadOnlyReactiveProperty<DateTime>& EndsAt() const override { return endsAt; }
    double MaxBoostTimeSeconds() const override { return 3600; }
    double BoostTimeSeconds() const override { return 900; }
    platform::rx::ReactiveCommand<>& ShowAdCommand() override { return command; }

    platform::rx::ReactiveProperty<bool> active{false};
    platform::rx::ReactiveProperty<double> remaining{0};
    platform::rx::ReactiveProperty<double> factor{2.0};
    platform::rx::ReactiveProperty<DateTime> startsAt{DateTime()};
    platform::rx::ReactiveProperty<DateTime> endsAt{DateTime()};
    platform::rx::ReactiveCommand<> command;
};

// Both figures come from the same property, so changing rate also changes the daily amount.
class RateFake final : public IIdleCashProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<double>& IdleCashPerSecond() const override { return rate; }
    const platform::rx::IReadOnlyReactiveProperty<double>& DailyIncomeAmount() const override { return rate; }
    platform::rx::ReactiveProperty<double> rate{10.0};
};

// The shipped idle times (above 60 s counts, at most 14,400 s) and staff wages (cleaner 20,
// waiter 50, chef 60, host 80 a day, at least one of each), one real second per game minute as the
// shipped clock runs, an estimate of 10 per second.
class IdleReturnRig {
public:
    // Builds the chain from the inside out: design tables and staff, then the idle models, then
    // the pop-up model, and last the controller with its panel services. Everything is connected
    // when the constructor returns, so a test only has to call Return.
    IdleReturnRig(double cash, int waiters, int openMinutes)
        : tables(shell::design::DesignTables::Load(CORVALLA_SOURCE_DIR "/data/design")),
          staffRig(tables.Get<shell::design::AreaStaffEntity>().Params,
                   {{StaffType::Waiter, waiters},
                    {StaffType::Cleaner, 1},
                    {StaffType::Chef, 1},
                    {StaffType::Host, 1}},
                   cash) {
        restaurant->openMinutes = openMinutes;
        auto importer = std::make_shared<IdleImporter>(
            std::make_shared<shell::design::IdleTimeEntity>(tables.Get<shell::design::IdleTimeEntity>()),
            std::make_shared<shell::design::CustomerThroughputEntity>(
                tables.Get<shell::design::CustomerThroughputEntity>()),
            std::make_shared<shell::design::IdleEarningFactorsEntity>(
                tables.Get<shell::design::IdleEarningFactorsEntity>()));
        idleTime = std::make_shared<IdleTimeModel>(
            importer, std::make_shared<IdleSavegamePersistence>(record), offline);
        idleTime->Inject(bag);
        spending = std::make_shared<IdleSpendingModel>(staffRig.collection);
        boost = std::make_shared<IdleBoostModel>(std::make_shared<TimeFake>(), adCampaign);
        popUp = std::make_shared<pop_up::IdleCashPopUpModel>(
            rate, idleTime, boost, spending, staffRig.cashModel, staffRig.clock, restaurant, video);
        popUp->Inject(bag);
        // The pop-up's controller in the panel framework, as the game scene has it.
        context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
        context->Bind<foundation::logging::ILogger>().FromInstance(
            std::make_shared<testing::RecordingLogger>());
        context->BindInterfacesTo<presentation::panels::PanelManagementService>().AsSingle();
        context->BindInterfacesTo<presentation::panels::OpenPanelService>().AsSingle();
        context->Bind<presentation::panels::IPanelOpenStrategy>()
            .To<presentation::panels::PanelReplaceTopMostPanelStrategy>()
            .AsSingle();
        context->Bind<presentation::idle_cash::IIdleCashPopupView>().FromInstance(view);
        context->BindInstance(
            std::make_shared<presentation::idle_cash::IdleCashConfig>("bar/profit", "bar/loss"));
        // Both interfaces lead to the one model made above, so the controller reads from and acts
        // on the same object that the tests hold as popUp.
        context->Bind<pop_up::IIdleCashPopUpProvider, pop_up::IIdleCashPopUpModifier>().FromInstance(popUp);
        // NonLazy has the controller created at Start and not at its first resolve, so it is
        // already listening before any return is reported.
        context->BindInterfacesAndSelfTo<presentation::idle_cash::IdleCashPopupController>()
            .AsSingle()
            .NonLazy();
        context->Start();
        controller = context->Resolve<presentation::idle_cash::IdleCashPopupController>();
    }
    ~IdleReturnRig() {
        // The subscriptions held by the bag end first, while the context and its objects still
        // exist.
        bag->Dispose();
        context->End();
    }

    // Must stay above staffRig, whose initializer reads the staff entity from these tables.
    shell::design::DesignTables tables;
    staff::testing::StaffRig staffRig;
    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<shell::savegame::IdleSavegame> record = std::make_shared<shell::savegame::IdleSavegame>();
    std::shared_ptr<OfflineTimerFake> offline = std::make_shared<OfflineTimerFake>();
    std::shared_ptr<AdCampaignFake> adCampaign = std::make_shared<AdCampaignFake>();
    std::shared_ptr<RateFake> rate = std::make_shared<RateFake>();
    std::shared_ptr<testing::RestaurantFake> restaurant = std::make_shared<testing::RestaurantFake>();
    std::shared_ptr<testing::FakeRewardedVideoService> video =
        std::make_shared<testing::FakeRewardedVideoService>();
    std::shared_ptr<presentation::idle_cash::testing::HeadlessIdleCashPopupView> view =
        std::make_shared<presentation::idle_cash::testing::HeadlessIdleCashPopupView>();
    std::shared_ptr<platform::di::Context> context = platform::di::Context::CreateRoot("Game");
    std::shared_ptr<IdleTimeModel> idleTime;
    std::shared_ptr<IdleSpendingModel> spending;
    std::shared_ptr<IdleBoostModel> boost;
    std::shared_ptr<pop_up::IdleCashPopUpModel> popUp;
    std::shared_ptr<presentation::idle_cash::IdleCashPopupController> controller;
};

TEST(IdleReturnTest, TheTimeAwayBecomesEarningsLessTheWagesOfItsWholeDays) {
    struct Case {
        const char* name;
        std::int64_t offlineSeconds;
        int openMinutes;
        double rate, cash;
        int waiters;
        double boostSeconds;  // the boost window covers this much of the time just before now
        double earned, spent;
        bool opens, maxIdle;
        int waitersQuit;
    };
    // In the boost case 3,000 / 1,440 * 600 gives 1,250 s: 950 s at 10 make 9,500 and 300 s at 20
    // make 6,000, together 15,500. Two whole days of wages cost 420; the begun third day costs
    // nothing. In the case of short cash, 1,250 s at 0.01 earn 12.5. The 200 in hand and the 12.5
    // pay 170 on day 1 and 20 on day 2, so 190 are spent and 22.5 remain.
    const std::vector<Case> cases = {
        {"at the minimum: ignored", 60, 1020, 10, 0, 1, 0, 0, 0, false, false, 0},
        // 61 game minutes of 1,440 are 43.2 of the 1,020 opening minutes: 43 s at 10.
        {"a second more: accepted", 61, 1020, 10, 0, 1, 0, 430, 0, true, false, 0},
        // The cap: 14,400 game minutes are 10 days, 10,200 opening minutes; 10 days of 210 in wages.
        {"the cap", 20000, 1020, 10, 0, 1, 0, 102000, 2100, true, true, 0},
        // 3,000 game minutes over 600 opening minutes a day: 1,250 s; the last 300 s boosted x2.
        {"the boost share", 3000, 600, 10, 0, 1, 300, 15500, 420, true, false, 0},
        // 2 days, cheapest first. Day 1 from 212.5: the cleaner 20, three of four waiters 150 (one
        // quits), not the chef or the host (kept by the minimum). Day 2 from 42.5: the cleaner, no
        // waiter (two more quit, one is kept).
        {"wages the cash cannot pay", 3000, 600, 0.01, 200, 4, 0, 12.5, 190, true, false, 3},
        {"earnings 0 with wages", 2880, 1020, 0, 1000, 1, 0, 0, 420, false, false, 0},
    };
    for (const auto& c : cases) {
        // A new rig for every case, because a return changes the cash, the staff and the record.
        IdleReturnRig rig(c.cash, c.waiters, c.openMinutes);
        rig.rate->rate.SetValue(c.rate);
        if (c.boostSeconds > 0) {
            // The window opens boostSeconds before now and runs on for 600 s after it. The part
            // still to come must not add to the earnings.
            rig.adCampaign->startsAt.SetValue(kNow.AddSeconds(-c.boostSeconds));
            rig.adCampaign->endsAt.SetValue(kNow.AddSeconds(600));
        }
        rig.offline->Return(c.offlineSeconds);

        EXPECT_NEAR(rig.popUp->CashEarned().Value(), c.earned, 1e-9) << c.name;
        EXPECT_NEAR(rig.popUp->CashSpent().Value(), c.spent, 1e-9) << c.name;
        // The cash has already moved by earnings less wages at this point, before anyone confirms
        // the pop-up. That also holds for the case in which wages are paid but nothing opens.
        EXPECT_NEAR(rig.staffRig.Cash(), c.cash + c.earned - c.spent, 1e-9) << c.name;
        EXPECT_EQ(rig.view->isOpen, c.opens) << c.name;
        EXPECT_EQ(rig.record->OfflineSeconds, 0) << c.name << ": the idle seconds are used up";
        // Without an opening the view's staff map stays empty, and at() would throw on it.
        if (c.opens) {
            EXPECT_EQ(rig.popUp->IsMaxIdleTime(), c.maxIdle) << c.name;
            EXPECT_EQ(rig.view->staffFired.at(StaffType::Waiter), c.waitersQuit) << c.name;
        }
    }
}

TEST(IdleReturnTest, TheVideoPaysTheProfitTakenAtWatchOncePerOpening) {
    IdleReturnRig rig(0, 1, 1020);
    rig.offline->Return(61);  // earned 430
    ASSERT_TRUE(rig.view->isAdAvailable);
    // The profit to be paid out is fixed at this tap, not when the video ends, and the next return
    // comes between the two.
    rig.view->TapWatchAd();
    rig.offline->Return(61);  // a return while the video plays: a new profit of 430, credited at once
    EXPECT_EQ(rig.view->fillings, 2);
    EXPECT_TRUE(rig.view->isOpen);
    // Pays the 430 taken at the first tap. With the two returns of 430 each, that makes 1,290.
    rig.video->FinishVideo();
    EXPECT_NEAR(rig.staffRig.Cash(), 430 + 430 + 430, 1e-9) << "the profit taken at Watch";
    EXPECT_TRUE(rig.view->isAdButtonVisible) << "the second opening has not had its video";

    rig.view->TapWatchAd();
    rig.video->FinishVideo();
    EXPECT_NEAR(rig.staffRig.Cash(), 4 * 430, 1e-9);
    EXPECT_FALSE(rig.view->isAdButtonVisible);
    EXPECT_TRUE(rig.view->isBonusProfitApplied);
    // Runs the model's command directly, past the button that is now hidden, so the model itself
    // has to refuse a second reward.
    rig.popUp->ShowAdCommand().Execute();
    rig.video->FinishVideo();
    EXPECT_NEAR(rig.staffRig.Cash(), 4 * 430, 1e-9) << "the reward of this opening was taken";

    rig.view->TapCollect();
    EXPECT_FALSE(rig.view->isOpen);
    EXPECT_NEAR(rig.staffRig.Cash(), 4 * 430, 1e-9) << "confirming moves no cash";
}

TEST(IdleReturnTest, ALossOffersNoVideoAndAProfitOfZeroIsNoLoss) {
    // The large starting cash lets all wages be paid in full, so the loss is the whole 420 less
    // 20.4, which is 399.6.
    IdleReturnRig rig(10000, 1, 1020);
    rig.rate->rate.SetValue(0.01);
    rig.offline->Return(2880);  // 2 days: earned 20.4, wages 420
    ASSERT_TRUE(rig.view->isOpen);
    EXPECT_FALSE(rig.view->isAdAvailable);
    EXPECT_EQ(rig.view->outlineSprite, "bar/loss");
    // Taken after the return has been settled, so the comparison below sees only what the video
    // might add.
    const double cash = rig.staffRig.Cash();
    rig.popUp->ShowAdCommand().Execute();
    rig.video->FinishVideo();
    EXPECT_EQ(rig.staffRig.Cash(), cash) << "a video after a loss adds 0";

    // Starts with no cash, so the 210 in wages can be paid only because the earnings are credited
    // first.
    IdleReturnRig even(0, 1, 420);
    even.rate->rate.SetValue(0.5);  // 1,440 game minutes: 420 s earn exactly one day's 210 in wages
    even.offline->Return(1440);
    EXPECT_NEAR(even.popUp->CashProfit().Value(), 0.0, 1e-9);
    EXPECT_EQ(even.view->outlineSprite, "bar/profit");
    // A tiny negative rest from floating point must not appear as a minus sign in the text.
    EXPECT_EQ(even.view->profit.find('-'), std::string::npos) << even.view->profit;
    // Doubling a profit of 0 would pay nothing, so no video is offered here either, although the
    // bar shows a profit.
    EXPECT_FALSE(even.view->isAdAvailable);
}

TEST(IdleReturnTest, OffDuringTheTutorialNothingAccrues) {
    IdleReturnRig rig(0, 1, 1020);
    rig.idleTime->SetIsEnabled(false);
    rig.offline->Return(5000);
    // The 5,000 s are dropped and not saved up, so switching idle time on later does not bring
    // them back.
    EXPECT_EQ(rig.record->OfflineSeconds, 0);
    EXPECT_FALSE(rig.view->isOpen);
    rig.idleTime->SetIsEnabled(true);
    rig.offline->Return(61);
    rig.offline->Return(61);  // the same length again still counts
    // Exactly the two returns of 61 s filled the pop-up; the one made while idle time was off left
    // no trace.
    EXPECT_EQ(rig.view->fillings, 2);
    EXPECT_TRUE(rig.view->isOpen);
}

}  // namespace
}  // namespace corvalla::economy::idle_cash
