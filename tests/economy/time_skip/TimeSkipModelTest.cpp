/*
 * Drives a time-skip model and its panel through a stub clock, a fake video service and a view
 * without a screen, and checks when the skip is offered and what it does. Make builds the pair.
 * After that a test moves the clock, taps through the view or dismisses on the model, and reads
 * the offer back from the model or the requested skips from the recorder. Minutes count from
 * midnight, so 1320 is 22:00 and 1439 is 23:59.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/support/ClockStub.h"
#include "economy/support/FakeRewardedVideoService.h"
#include "economy/support/TestBag.h"
#include "economy/time_skip/TimeSkipModel.h"
#include "economy/time_skip/TimeSkipPanelController.h"
#include "economy/time_skip/HeadlessTimeSkipPanelView.h"

namespace corvalla::economy::time_skip {
namespace {

using platform::time::TimeSpan;

// Only the window varies between tests. The reminder stays at 1400 (23:20) and the skip target at
// 300 (5:00), whatever window is passed in.
class WindowData final : public ITimeSkipData {
public:
    WindowData(int from, int to) : from_(from), to_(to) {}
    int AvailableFromMinute() const override { return from_; }
    int AvailableToMinute() const override { return to_; }
    int RemindAtMinute() const override { return 1400; }
    int SkipToMinute() const override { return 300; }

private:
    int from_, to_;
};

// Stores each requested time in call order, so a test can check both the targets and their
// sequence.
class SkipRecorder final : public game_time::IGameTimeModifier {
public:
    void SkipToPhase(game_time::GameTimePhase) override {}
    void SkipToTime(TimeSpan time) override { skips.push_back(time); }
    void SetIsEnabled(bool) override {}
    std::vector<TimeSpan> skips;
};

// Window 1320..1439, reminder 1400, the skip to 5:00.
class TimeSkipModelTest : public ::testing::Test {
protected:
    // Calling this again in one test replaces the model and the panel but keeps the clock, video,
    // recorder and view. The panel gets the same model for two of its constructor parameters.
    void Make(int from = 1320, int to = 1439) {
        model = std::make_shared<TimeSkipModel>(std::make_shared<WindowData>(from, to), video, clock, skips);
        model->Inject(bag);
        panel = std::make_shared<TimeSkipPanelController>(model, model, view);
        panel->Inject(bag);
    }
    // Leaves the clock at the given minute, so later steps start from there. Time may also be set
    // backwards.
    bool OfferedAt(double minute) {
        clock->SetMinute(minute);
        return model->IsTimeSkipAvailable().Value();
    }

    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<testing::ClockStub> clock = std::make_shared<testing::ClockStub>();
    std::shared_ptr<testing::FakeRewardedVideoService> video =
        std::make_shared<testing::FakeRewardedVideoService>();
    std::shared_ptr<SkipRecorder> skips = std::make_shared<SkipRecorder>();
    std::shared_ptr<HeadlessTimeSkipPanelView> view =
        std::make_shared<HeadlessTimeSkipPanelView>();
    std::shared_ptr<TimeSkipModel> model;
    std::shared_ptr<TimeSkipPanelController> panel;
};

TEST_F(TimeSkipModelTest, ANoBeforeTheReminderBringsTheOfferBackThereOnceAfterItEndsIt) {
    Make();
    EXPECT_FALSE(OfferedAt(1319));
    EXPECT_TRUE(OfferedAt(1320));
    clock->SetMinute(1330);
    panel->Open();
    view->TapNo();
    EXPECT_FALSE(view->IsOpen());
    EXPECT_FALSE(OfferedAt(1331));
    EXPECT_TRUE(OfferedAt(1400)) << "the reminder";
    model->Dismiss();
    EXPECT_FALSE(OfferedAt(1401));
    // 1330 lies inside the window and was on offer before, so only the dismissal at the reminder
    // can explain the refusal.
    EXPECT_FALSE(OfferedAt(1330)) << "for the rest of the scene";
}

TEST_F(TimeSkipModelTest, ANoPastTheReminderEndsTheOffersAndNoVideoMeansNoOffer) {
    Make();
    clock->SetMinute(1410);
    model->Dismiss();
    EXPECT_FALSE(OfferedAt(1411));

    // A fresh model is needed because the dismissal at 1410 has ended the offers of the first one.
    Make();
    clock->SetMinute(1330);
    video->state.SetValue(outside::rewarded_video::VideoState::Started);
    EXPECT_FALSE(model->IsTimeSkipAvailable().Value());
    video->state.SetValue(outside::rewarded_video::VideoState::Ready);
    EXPECT_TRUE(model->IsTimeSkipAvailable().Value());
}

TEST_F(TimeSkipModelTest, WatchingSkipsThroughMidnightToTheMorning) {
    Make();
    clock->SetMinute(1330);
    panel->Open();
    view->TapYes();
    EXPECT_FALSE(view->IsOpen());
    EXPECT_TRUE(skips->skips.empty()) << "not before the reward";
    video->FinishVideo();
    // The skip takes two steps: first to 24:00, the end of the day, then to minute 300 of the next
    // one.
    EXPECT_EQ(skips->skips, (std::vector{TimeSpan::FromHours(24), TimeSpan::FromMinutes(300)}));
}

TEST_F(TimeSkipModelTest, AWindowAcrossMidnightNeverOffers) {
    Make(1400, 60);
    // The samples cover both bounds and both sides of midnight. A start above its end is not read
    // as wrapping round, so even 1400 and 60 get no offer.
    for (double minute : {1400.0, 1439.0, 0.0, 30.0, 60.0}) {
        EXPECT_FALSE(OfferedAt(minute)) << minute;
    }
}

}  // namespace
}  // namespace corvalla::economy::time_skip
