/*
 * Tests the ad campaign's boost window: how watched videos start, extend and cap it, how it
 * survives a restart, and how its countdown ends. Start() stacks a fresh model and persistence on
 * one shared savegame record, so calling it again plays a reopened game. Two clocks matter: the
 * wall clock decides where the window lies, and scaled time drives the ticks. The importer's
 * refusal of bad tables and the duration texts are tested at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "economy/ad_campaign/AdCampaignImporter.h"
#include "economy/ad_campaign/AdCampaignModel.h"
#include "economy/ad_campaign/AdCampaignPersistence.h"
#include "economy/ad_campaign/AdCampaignTexts.h"
#include "economy/support/FakeRewardedVideoService.h"
#include "economy/support/RecordingLogger.h"
#include "economy/support/TestBag.h"
#include "platform/rx/ManualScheduler.h"
#include "shell/design/DesignTableErrors.h"
#include "shell/services/time/TimeService.h"

namespace corvalla::economy::ad_campaign {
namespace {

using namespace std::chrono_literals;
using platform::time::DateTime;
using platform::time::DateTimeKind;

// All times share one fixed UTC day, so cases differ only by hour and minute.
DateTime At(int hour, int minute) {
    return DateTime(2025, 1, 1, hour, minute, 0, DateTimeKind::Utc);
}

class AdCampaignModelTest : public ::testing::Test {
protected:
    // The game scene starting at that wall-clock time over the stored window. The persistence
    // belongs to the savegame scene, which outlives the game scene, as in the game.
    std::shared_ptr<AdCampaignModel> Start(DateTime now) {
        // The clock is set before anything is built, since the model works out its state from the
        // current time as it starts.
        scheduler->SetNow(now.ToTimePoint());
        auto persistence = std::make_shared<AdCampaignPersistence>(record);
        // Persistence gets the savegame bag and the model its own, so a test can dispose the
        // model's bag and leave the write-back running.
        persistence->Inject(savegameSceneBag);
        persistence->Initialize();
        auto table = std::make_shared<shell::design::AdCampaignEntity>();
        // The first two values are seconds: the cap of 14,400 (4 h) and the 1,800 (30 min) that
        // one video adds.
        table->Params = {{14400, 1800, 2}};
        auto model =
            std::make_shared<AdCampaignModel>(persistence, std::make_shared<AdCampaignImporter>(table), video,
                                              std::make_shared<shell::services::time::TimeService>(
                                                  std::make_shared<testing::RecordingLogger>(), scheduler),
                                              scheduler);
        model->Inject(bag);
        return model;
    }
    // The clock moves before the command, and the video finishes at that same instant, so the
    // reward is reckoned from the given time. A failed ASSERT leaves this helper only; the calling
    // test goes on.
    void WatchVideoAt(AdCampaignModel& model, DateTime now) {
        scheduler->SetNow(now.ToTimePoint());
        ASSERT_TRUE(model.ShowAdCommand().Execute());
        video->FinishVideo();
    }

    std::shared_ptr<shell::savegame::AdCampaignSavegame> record =
        std::make_shared<shell::savegame::AdCampaignSavegame>();
    std::shared_ptr<foundation::lifetime::Disposer> savegameSceneBag = testing::MakeBag();
    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<platform::rx::ManualScheduler> scheduler =
        std::make_shared<platform::rx::ManualScheduler>();
    std::shared_ptr<testing::FakeRewardedVideoService> video =
        std::make_shared<testing::FakeRewardedVideoService>();
};

TEST_F(AdCampaignModelTest, EachVideoAddsBoostTimeUpToTheCapAfterTheVideo) {
    auto model = Start(At(12, 0));
    EXPECT_FALSE(model->IsActive().Value());
    // The end time of a new record lies some two thousand years back, about -6.4e10 seconds, so
    // the remaining time is not clamped to zero at the start.
    EXPECT_LT(model->TimeRemainingSeconds().Value(), -6e10);  // the zero date-time of a new game

    struct Case {
        DateTime video, endsAt;
    };
    const std::vector<Case> cases = {
        {At(12, 0), At(12, 30)},  // no window yet
        {At(12, 10), At(13, 0)},  // extends the running window
        {At(14, 0), At(14, 30)},  // the window had ended: it starts again from now
    };
    // One model runs through all cases, so each builds on the window left by the one before. At
    // 12:10 the end moves from 12:30 to 13:00, while the start is reset to 12:10.
    for (const auto& c : cases) {
        WatchVideoAt(*model, c.video);
        EXPECT_EQ(model->StartsAt().Value(), c.video);
        EXPECT_EQ(model->EndsAt().Value(), c.endsAt) << c.endsAt.ToString();
        EXPECT_EQ(record->EndsAt, c.endsAt);
        EXPECT_TRUE(model->IsActive().Value());
        EXPECT_DOUBLE_EQ(model->TimeRemainingSeconds().Value(), (c.endsAt - c.video).TotalSeconds());
    }

    // 12:10 to 15:50 is 13,200 s, and a video adds 1,800. The cap counts from now, so the end
    // becomes 12:10 plus 4 h, which is 16:10.
    record->EndsAt = At(15, 50);  // 15,000 s would lie beyond the 14,400 s cap
    auto capped = Start(At(12, 10));
    WatchVideoAt(*capped, At(12, 10));
    EXPECT_EQ(capped->EndsAt().Value(), At(16, 10));
}

TEST_F(AdCampaignModelTest, TheTimeLeftIsRightFromTheFirstFrameAfterARestart) {
    record->StartsAt = At(12, 0);
    record->EndsAt = At(13, 0);

    auto reopened = Start(At(12, 45));  // closed at 12:15, reopened half an hour later
    EXPECT_TRUE(reopened->IsActive().Value());
    // 12:45 to 13:00 is 900 s. No scheduler time has passed, so the value must be right without a
    // tick.
    EXPECT_DOUBLE_EQ(reopened->TimeRemainingSeconds().Value(), 900);

    auto late = Start(At(14, 0));
    EXPECT_FALSE(late->IsActive().Value());
}

TEST_F(AdCampaignModelTest, CountsDownEverySecondAndStopsWhenTheWindowCloses) {
    record->EndsAt = At(12, 0) + platform::time::TimeSpan(0, 0, 2);
    auto model = Start(At(12, 0));
    std::vector<double> remaining;
    std::vector<bool> active;
    auto r = model->TimeRemainingSeconds().Subscribe([&](double s) { remaining.push_back(s); });
    auto a = model->IsActive().Subscribe([&](bool value) { active.push_back(value); });

    // The wall clock moves first, so that work run by the scaled step reads the later time. Four
    // steps over a two-second window leave two in which nothing may be published.
    for (int second = 0; second < 4; ++second) {
        scheduler->AdvanceWallClock(1s);
        scheduler->AdvanceScaled(1s);
    }

    EXPECT_EQ(remaining, (std::vector<double>{2, 1, 0}));  // no ticks once closed
    EXPECT_EQ(active, (std::vector<bool>{true, false}));
}

TEST_F(AdCampaignModelTest, TheVideoCanBeRequestedOnlyWhileTheServiceIsReady) {
    auto model = Start(At(12, 0));
    EXPECT_TRUE(model->IsAdAvailable().Value());
    ASSERT_TRUE(model->ShowAdCommand().Execute());
    EXPECT_EQ(
        video->locations,
        (std::vector<outside::rewarded_video::AdLocation>{outside::rewarded_video::AdLocation::AdCampaign}));
    // A requested video takes the service out of readiness, so a second request is refused until
    // the first is done.
    EXPECT_FALSE(model->IsAdAvailable().Value());
    EXPECT_FALSE(model->ShowAdCommand().Execute());

    // Disposing before the video finishes is the point of the test: the late reward must find no
    // listener, and the window must keep its initial zero times.
    bag->Dispose();  // the game scene ended before the reward arrived
    video->FinishVideo();
    // The savegame scene still writes the window back, so a reward let through would show here.
    EXPECT_EQ(model->EndsAt().Value(), DateTime(0, DateTimeKind::Utc)) << model->EndsAt().Value().ToString();
    EXPECT_EQ(record->EndsAt, DateTime(0, DateTimeKind::Utc)) << record->EndsAt.ToString();
    EXPECT_EQ(record->StartsAt, DateTime(0, DateTimeKind::Utc)) << record->StartsAt.ToString();
}

TEST(AdCampaignImporterTest, RefusesAWindowWithoutRoom) {
    auto table = std::make_shared<shell::design::AdCampaignEntity>();
    // The constructor does the checking: a cap of zero is refused, and so is a table with no row
    // at all.
    table->Params = {{0, 1800, 2}};
    EXPECT_THROW(AdCampaignImporter{table}, shell::design::DesignTableError);
    table->Params.clear();
    EXPECT_THROW(AdCampaignImporter{table}, shell::design::DesignTableError);
}

TEST(AdCampaignTextsTest, ShowsTheBoostLengthInTotalHoursAndMinutes) {
    struct Case {
        double seconds;
        std::string text;
    };
    // Zero parts are left out, and hours never roll over into days: 90,000 s reads 25h.
    const std::vector<Case> cases = {
        {1800, "30m"}, {3600, "1h"}, {5400, "1h 30m"}, {90000, "25h"}, {14400, "4h"}};
    for (const auto& c : cases) {
        EXPECT_EQ(AdCampaignTexts::BoostDuration(c.seconds), c.text) << c.seconds;
    }
    const std::string description = AdCampaignTexts::BoostDescription(2, 3600);
    EXPECT_NE(description.find(" for 1h by watching a video."), std::string::npos) << description;
    // rfind with position 0 can match only at the very start, which makes this a prefix check.
    EXPECT_EQ(description.rfind("Earn ", 0), 0u) << description;
}

}  // namespace
}  // namespace corvalla::economy::ad_campaign
