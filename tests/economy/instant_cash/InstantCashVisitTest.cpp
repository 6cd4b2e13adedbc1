/*
 * Runs a timed visit that offers cash, from its start on a matching hour to its end by payment,
 * dismissal or time-out. The visit model draws a factor, multiplies it by the daily income and
 * holds the sum while active; the panel model offers the same sum in exchange for a rewarded
 * video. Both pay into one recorder, so a double or missing payment shows in a single list. Tests
 * drive two separate clocks: the hour property starts visits, the manual scheduler lets them
 * expire. Two further tests cover the choice of icon by skin and the importer's limits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "economy/cash_gain/ICashGainModifier.h"
#include "economy/idle_cash/IIdleCashProvider.h"
#include "economy/instant_cash/InstantCashActorModel.h"
#include "economy/instant_cash/InstantCashCharacterImporter.h"
#include "economy/instant_cash/InstantCashCharacterPanelModel.h"
#include "economy/support/ClockStub.h"
#include "economy/support/FakeRewardedVideoService.h"
#include "economy/support/TestBag.h"
#include "platform/rx/ManualScheduler.h"
#include "shell/design/DesignTableErrors.h"

namespace corvalla::economy::instant_cash {
namespace {

using namespace std::chrono_literals;

// The numbers behind the expectations: a sum between 5,000 and 15,000 at a daily income of 10,000,
// a start on hours divisible by 3, and an end after 90 s.
class DataFake final : public IInstantCashCharacterData {
public:
    double MinDailyIncomeFactor() const override { return 0.5; }
    double MaxDailyIncomeFactor() const override { return 1.5; }
    int SpawnIntervalHours() const override { return 3; }
    double AvailableForSeconds() const override { return 90.0; }
};

class IdleCashFake final : public idle_cash::IIdleCashProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<double>& IdleCashPerSecond() const override {
        return perSecond;
    }
    const platform::rx::IReadOnlyReactiveProperty<double>& DailyIncomeAmount() const override {
        return daily;
    }
    platform::rx::ReactiveProperty<double> perSecond{1.0};
    platform::rx::ReactiveProperty<double> daily{10000.0};
};

// Both overloads append to the same list, so a test sees each payment whether or not it came with
// a position.
class CashGainRecorder final : public cash_gain::ICashGainModifier {
public:
    void GainCashAmount(double amount) override { payments.push_back(amount); }
    void GainCashAmount(double amount, const platform::core::Vector3&) override {
        payments.push_back(amount);
    }
    std::vector<double> payments;
};

// Draws the factors the test lines up, the lower end once they run out.
class ScriptedRandom final : public shell::services::random::IRandomNumberService {
public:
    // The int and float overloads neither use the scripted draws nor record their bounds, so
    // ranges counts only draws of double.
    int Range(int minInclusive, int) override { return minInclusive; }
    float Range(float minInclusive, float) override { return minInclusive; }
    double Range(double minInclusive, double maxInclusive) override {
        // Recorded before the draw, so tests can check the bounds asked for and count how many
        // sums were drawn.
        ranges.push_back({minInclusive, maxInclusive});
        if (draws.empty()) {
            return minInclusive;
        }
        // Taken from the front, so draws are used in the order listed. They are not checked
        // against the bounds.
        const double next = draws.front();
        draws.erase(draws.begin());
        return next;
    }
    std::vector<double> draws;
    std::vector<std::pair<double, double>> ranges;
};

// A clock whose hour the test sets.
class HourClock final : public game_time::IGameTimeProvider {
public:
    using TimeSpan = platform::time::TimeSpan;
    const platform::rx::IReadOnlyReactiveProperty<TimeSpan>& GameTime() const override { return stub.time; }
    // Read from the property below and not from the stub: setting the hour leaves game time,
    // minutes and days as they are.
    const platform::rx::IReadOnlyReactiveProperty<int>& Hours() const override { return hours; }
    const platform::rx::IReadOnlyReactiveProperty<std::uint32_t>& TotalDays() const override {
        return stub.days;
    }
    const platform::rx::IReadOnlyReactiveProperty<int>& Minutes() const override { return stub.zero; }
    const platform::rx::IReadOnlyReactiveProperty<game_time::GameTimePhase>& Phase() const override {
        return stub.phase;
    }
    TimeSpan RealTimeToGameTime(double seconds) const override { return stub.RealTimeToGameTime(seconds); }
    TimeSpan GameTimeToRealTime(int minutes) const override { return stub.GameTimeToRealTime(minutes); }

    testing::ClockStub stub;
    platform::rx::ReactiveProperty<int> hours{0};
};

// A visit model with its offer, over a clock at 0:00, a daily income of 10,000 and factors 0.5
// to 1.5, visits every 3 hours lasting 90 s.
class InstantCashVisitTest : public ::testing::Test {
protected:
    InstantCashVisitTest() {
        model = std::make_shared<InstantCashActorModel>(std::make_shared<DataFake>(), clock, idleCash,
                                                        cashGain, random, scheduler);
        model->Inject(bag);
        // The one visit model fills two constructor parameters. The panel also shares the cash
        // recorder, so payments from a video and from Collect land in the same list.
        panelModel = std::make_shared<InstantCashCharacterPanelModel>(model, model, video, cashGain);
        panelModel->Inject(bag);
    }

    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<platform::rx::ManualScheduler> scheduler =
        std::make_shared<platform::rx::ManualScheduler>();
    std::shared_ptr<HourClock> clock = std::make_shared<HourClock>();
    std::shared_ptr<IdleCashFake> idleCash = std::make_shared<IdleCashFake>();
    std::shared_ptr<CashGainRecorder> cashGain = std::make_shared<CashGainRecorder>();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<testing::FakeRewardedVideoService> video =
        std::make_shared<testing::FakeRewardedVideoService>();
    std::shared_ptr<InstantCashActorModel> model;
    std::shared_ptr<InstantCashCharacterPanelModel> panelModel;
};

TEST_F(InstantCashVisitTest, VisitsStartOnTheMatchingHoursOnly) {
    // Only the first visit has a scripted factor; a later one falls back to the lower bound of
    // 0.5.
    random->draws = {1.2};
    model->Initialize();
    ASSERT_TRUE(model->IsActive().Value()) << "a scene that starts at 0:00 starts a visit at once";
    EXPECT_DOUBLE_EQ(model->CashAmount().Value(), 1.2 * 10000.0);
    EXPECT_EQ(random->ranges.front(), (std::pair{0.5, 1.5}));

    // Hour 3 would start a visit if none were running. The count of draws proves that the running
    // one was not replaced, which the active flag alone could not show.
    clock->hours.SetValue(3);
    EXPECT_EQ(random->ranges.size(), 1u) << "a running visit skips the matching hour";
    model->Despawn();
    // Leaves out 6, which is divisible by 3 and would start a visit.
    for (int hour : {4, 5, 7, 8}) {
        clock->hours.SetValue(hour);
        EXPECT_FALSE(model->IsActive().Value()) << hour;
    }
    // Hour 9 matches, so only the switch can hold the visit back. Hour 12 then shows that the next
    // matching hour works again after switching on.
    model->SetIsEnabled(false);
    clock->hours.SetValue(9);
    EXPECT_FALSE(model->IsActive().Value()) << "switched off";
    model->SetIsEnabled(true);
    clock->hours.SetValue(12);
    EXPECT_TRUE(model->IsActive().Value());
}

TEST_F(InstantCashVisitTest, WatchTakesTheSumAndPaysItOnceWhenTheVideoEnds) {
    // Two different factors make the visits distinguishable: 10,000 for the first and 5,000 for
    // the second.
    random->draws = {1.0, 0.5};
    model->Initialize();
    ASSERT_TRUE(panelModel->ShowAdCommand().CanExecute().Value());

    // The sum has to be taken at this moment, because the despawn on the next line ends the visit
    // long before the video does.
    panelModel->ShowAdCommand().Execute();  // "Watch"
    model->Despawn();                       // the answer ends the visit at once

    EXPECT_EQ(video->locations, (std::vector{outside::rewarded_video::AdLocation::VIP}));
    clock->hours.SetValue(3);  // the next visit, worth 5,000, starts while the video plays
    ASSERT_TRUE(model->IsActive().Value());
    // The payment must come from the sum taken at the click. Reading the model's current amount
    // here would give 5,000.
    video->FinishVideo();
    EXPECT_EQ(cashGain->payments, (std::vector{10000.0})) << "the sum of the visit that was watched";
    EXPECT_TRUE(model->IsActive().Value()) << "paying does not end the next visit";
    // A second end of the same video finds no pending sum, so the number of payments stays at one.
    video->FinishVideo();
    EXPECT_EQ(cashGain->payments.size(), 1u);
}

TEST_F(InstantCashVisitTest, ATimeOutPaysNothingAndClosesTheOffer) {
    model->Initialize();
    // One second short of the limit the visit is still there; the next second completes the 90.
    scheduler->AdvanceScaled(89s);
    EXPECT_TRUE(model->IsActive().Value());
    scheduler->AdvanceScaled(1s);

    EXPECT_FALSE(model->IsActive().Value());
    EXPECT_EQ(model->CashAmount().Value(), 0.0);
    // Both ways to the money are closed once the visit is over: the command reports false and
    // starts no video, and Collect pays nothing.
    EXPECT_FALSE(panelModel->ShowAdCommand().Execute()) << "Watch is refused without a visit";
    model->Collect();
    EXPECT_TRUE(cashGain->payments.empty());
    EXPECT_TRUE(video->locations.empty());
}

TEST_F(InstantCashVisitTest, AnEarlyEndedVisitsTimerCannotEndTheNextVisit) {
    model->Initialize();
    scheduler->AdvanceScaled(10s);
    model->Despawn();  // "No, thanks"
    EXPECT_FALSE(model->IsActive().Value());
    // 50 s have passed since the first visit began when hour 3 starts the second.
    scheduler->AdvanceScaled(40s);
    clock->hours.SetValue(3);
    // The first visit's timer would have fired at 90 s, within this step. A timer that outlived
    // its visit would end the second one after only 40 s.
    scheduler->AdvanceScaled(45s);  // 95 s after the first visit began
    EXPECT_TRUE(model->IsActive().Value());
    // 140 s in total, which is 50 + 90: the second visit gets its full time.
    scheduler->AdvanceScaled(45s);
    EXPECT_FALSE(model->IsActive().Value()) << "its own time-out, 90 s after it began";
}

TEST_F(InstantCashVisitTest, CollectPaysARunningVisitOnce) {
    // No factor is scripted, so the visit is worth 0.5 * 10000 = 5000.
    model->Initialize();
    model->Arrive(InstantCashBubbleIconVariant::Variant2);
    EXPECT_EQ(model->IconVariant().Value(), InstantCashBubbleIconVariant::Variant2);
    // The first call pays and ends the visit, which leaves the second with nothing to pay.
    model->Collect();
    model->Collect();
    EXPECT_EQ(cashGain->payments, (std::vector{5000.0}));
    EXPECT_FALSE(model->IsActive().Value());
}

TEST(InstantCashTest, BothIconsAppearWithTheShippedSkins) {
    using BubbleIconVariantExtensions::SkinToIconVariant;
    EXPECT_EQ(SkinToIconVariant("Vip1"), InstantCashBubbleIconVariant::Variant1);
    EXPECT_EQ(SkinToIconVariant("Vip2"), InstantCashBubbleIconVariant::Variant2);
    // The odd capitals show that letter case does not matter when the skin name is matched.
    EXPECT_EQ(SkinToIconVariant("GuestFeMALE3"), InstantCashBubbleIconVariant::Variant2);
    EXPECT_EQ(SkinToIconVariant("Guest1"), InstantCashBubbleIconVariant::Variant1);
    EXPECT_EQ(SkinToIconVariant(""), InstantCashBubbleIconVariant::Variant1);
}

TEST(InstantCashTest, TheImporterRefusesAnIntervalBelowAnHourAndAStayOfZero) {
    auto table = std::make_shared<shell::design::InstantCashCharacterEntity>();
    struct Case {
        int hours;
        double seconds, minFactor, maxFactor;
        bool accepted;
    };
    // An interval of 1 hour, a stay of 1 s and two factors of 0 are the lowest values accepted
    // here. The refused rows each break one rule: at least one hour, a stay above 0, a minimum
    // factor not above the maximum, and no negative factor.
    for (const auto& c : std::vector<Case>{{4, 90, 1, 2, true},
                                           {1, 1, 0, 0, true},
                                           {0, 90, 1, 2, false},
                                           {-3, 90, 1, 2, false},
                                           {4, 0, 1, 2, false},
                                           {4, 90, 2, 1, false},
                                           {4, 90, -1, 2, false}}) {
        // The table row puts the factors first while Case lists them last, so the fields are
        // reordered here; copying the order of Case would swap hours and factors.
        table->Params = {{c.minFactor, c.maxFactor, c.hours, c.seconds}};
        if (c.accepted) {
            EXPECT_NO_THROW(InstantCashCharacterImporter{table}) << c.hours;
        } else {
            EXPECT_THROW(InstantCashCharacterImporter{table}, shell::design::DesignTableError) << c.hours;
        }
    }
}

}  // namespace
}  // namespace corvalla::economy::instant_cash
