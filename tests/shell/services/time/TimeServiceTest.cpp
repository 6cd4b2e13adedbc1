/*
 * Checks how the time since the last save is measured. The persistence moves its stamp when a save
 * is announced, the time service turns a stamp into whole seconds up to the scheduler's wall
 * clock, and the offline timer publishes those seconds at start and at each return to the game.
 * The first tests cover the time service and the persistence by themselves; the timer tests
 * replace the persistence with a stamp set by hand. The clock moves only when a test advances it,
 * so results are exact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "foundation/events/RecordingLogger.h"
#include "foundation/lifetime/Disposer.h"
#include "platform/rx/Subject.h"
#include "platform/text/ScopedCulture.h"
#include "shell/ShellTestSupport.h"
#include "shell/services/time/ApplicationTimePersistence.h"
#include "shell/services/time/ApplicationTimeSavegameFactory.h"
#include "shell/services/time/OfflineTimer.h"
#include "shell/services/time/TimeService.h"

namespace corvalla::shell::services::time {
namespace {

using foundation::logging::LogLevel;
using platform::time::DateTime;
using platform::time::DateTimeKind;
using platform::time::TimeSpan;

// The scheduler starts at this instant, so the age of a stamp is simply its distance from Noon
// until a test advances the clock.
const DateTime Noon(2025, 6, 1, 12, 0, 0, DateTimeKind::Utc);

// The time service writes to the same logger that the tests read, which is how a complaint about a
// future stamp becomes visible.
struct TimeFixture : ::testing::Test {
    std::shared_ptr<foundation::testing::RecordingLogger> logger =
        std::make_shared<foundation::testing::RecordingLogger>();
    std::shared_ptr<platform::rx::ManualScheduler> scheduler = testing::SchedulerAt(Noon);
    std::shared_ptr<TimeService> timeService = std::make_shared<TimeService>(logger, scheduler);
};

TEST_F(TimeFixture, SecondsUntilNowAreWholeAndNeverNegative) {
    // The error text contains a formatted date, so the culture is pinned; otherwise the expected
    // message would depend on the machine's settings.
    const platform::text::ScopedCulture culture(platform::text::Culture::Default());
    struct Case {
        double secondsAgo;
        std::int64_t expected;
        bool logged;
    };
    // Fractions are cut off, not rounded: 90.9 s give 90 and 0.999 s give 0. A stamp 0.4 s ahead
    // gives 0 silently, while one 5 s ahead gives 0 and an error. The last case, 400 days or
    // 34,560,000 s, shows that long absences are not capped.
    const std::vector<Case> cases = {
        {90.9, 90, false}, {0.0, 0, false}, {0.999, 0, false},
        {-0.4, 0, false},  {-5.0, 0, true}, {86'400.0 * 400, 86'400LL * 400, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.secondsAgo);
        // Drops the lines of the previous case, since the checks below count the errors of this
        // one alone.
        logger->lines.clear();
        const auto stamp = Noon - TimeSpan::FromSeconds(testCase.secondsAgo);
        EXPECT_EQ(timeService->GetSecondsUntilNow(stamp), testCase.expected);
        const auto errors = logger->Texts(LogLevel::Error);
        if (testCase.logged) {
            // An assertion rather than an expectation, because the next line reads the first
            // element and must not run on an empty list.
            ASSERT_EQ(errors.size(), 1u);
            // A stamp of -5 s ago lies at Noon plus 5 s, hence 12:00:05 in the message.
            EXPECT_EQ(errors[0], "Provided timestamp lies in future: 6/1/2025 12:00:05 PM");
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
    // The smallest date-time is far in the past, not an overflow.
    EXPECT_GT(timeService->GetSecondsUntilNow(DateTime::MinValue()), 63'000'000'000LL);
}

TEST_F(TimeFixture, NowFollowsTheSchedulersWallClock) {
    EXPECT_EQ(timeService->UtcNow(), Noon);
    EXPECT_EQ(timeService->UtcNow().Kind(), DateTimeKind::Utc);
    scheduler->AdvanceWallClock(std::chrono::seconds(3));
    EXPECT_EQ(timeService->UtcNow(), Noon.AddSeconds(3));
    EXPECT_EQ(timeService->ClientNow().Kind(), DateTimeKind::Local);
    // The local time is compared after conversion back to UTC, so the check holds in whatever time
    // zone the tests run.
    EXPECT_EQ(timeService->ClientNow().ToUniversalTime(), Noon.AddSeconds(3));
}

TEST_F(TimeFixture, TheStampMovesOnlyAtTheBeforeSavingSignal) {
    // The factory stamps a new record with the present time, so a new game has a valid stamp
    // before its first save.
    auto record = std::make_shared<savegame::ApplicationTimeSavegame>(
        ApplicationTimeSavegameFactory(scheduler).CreateSavegame());
    EXPECT_EQ(record->LastSavedTimeStamp.Time(), Noon);

    auto savegameScheduler = std::make_shared<testing::FakeSavegameScheduler>();
    auto bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Savegame, "");
    ApplicationTimePersistence persistence(record, savegameScheduler, scheduler, bag);
    scheduler->AdvanceWallClock(std::chrono::minutes(5));
    EXPECT_EQ(persistence.LastSavedTimeStamp(), Noon);  // not before the start hook
    persistence.Initialize();
    // Five minutes have passed since the record was made, and the signal writes the present time
    // into it: Noon plus 5 minutes.
    savegameScheduler->beforeSaving.OnNext({});
    EXPECT_EQ(persistence.LastSavedTimeStamp(), Noon.AddMinutes(5));
    EXPECT_EQ(persistence.LastSavedTimeStamp().Kind(), DateTimeKind::Utc);

    // Ending the bag cuts the connection to the save signal. One minute later the signal comes
    // again, and the stamp stays at Noon plus 5 minutes instead of moving to 6.
    bag->Dispose();
    scheduler->AdvanceWallClock(std::chrono::minutes(1));
    savegameScheduler->beforeSaving.OnNext({});
    EXPECT_EQ(persistence.LastSavedTimeStamp(), Noon.AddMinutes(5));
}

// Stands in for the persistence so that a test can choose the stamp directly. Until a test sets
// it, the stamp is a default date-time, which the timer takes as never saved.
class FixedStamp final : public IApplicationTimePersistence {
public:
    DateTime LastSavedTimeStamp() const override { return stamp; }
    DateTime stamp;
};

struct OfflineTimerFixture : TimeFixture {
    std::shared_ptr<FixedStamp> stamp = std::make_shared<FixedStamp>();
    std::shared_ptr<testing::FakeDispatcher> dispatcher = std::make_shared<testing::FakeDispatcher>();
    std::shared_ptr<OfflineTimer> timer =
        std::make_shared<OfflineTimer>(stamp, dispatcher, timeService, logger);
    std::vector<std::int64_t> seen;

    // Kept apart from the construction of the timer so that a test can subscribe before Initialize
    // and see the initial value as well.
    void Listen() {
        subscription =
            timer->OfflineSeconds().Subscribe([this](std::int64_t value) { seen.push_back(value); });
    }
    // Declared after seen, which its callback appends to, so it is destroyed first.
    platform::rx::DisposablePtr subscription;
};

TEST_F(OfflineTimerFixture, CountsFromTheStampAtStartAndAtEveryReturn) {
    stamp->stamp = Noon - TimeSpan::FromSeconds(90.9);
    Listen();
    EXPECT_EQ(seen, (std::vector<std::int64_t>{0}));  // 0 until the start hook
    timer->Initialize();
    EXPECT_EQ(seen, (std::vector<std::int64_t>{0, 90}));

    // The pause stamped a new time; the return counts from it.
    stamp->stamp = Noon;
    // The stamp is at Noon and the clock moves on by 600 s, so this return reports 600. The 90 s
    // from the start are replaced, not added to.
    scheduler->AdvanceWallClock(std::chrono::seconds(600));
    dispatcher->Resume();
    EXPECT_EQ(timer->OfflineSeconds().Value(), 600);
    dispatcher->Resume();  // a return as long as the last is announced too: it is time away again
    EXPECT_EQ(seen, (std::vector<std::int64_t>{0, 90, 600, 600}));
}

TEST_F(OfflineTimerFixture, ANeverStampedOrFutureStampGivesZero) {
    // No stamp was set, so the timer reports 0 and logs nothing: a game that was never saved is
    // not an error.
    timer->Initialize();
    EXPECT_EQ(timer->OfflineSeconds().Value(), 0);
    EXPECT_TRUE(logger->lines.empty());

    // A stamp 30 s ahead also gives 0, but this time the time service logs one error.
    stamp->stamp = Noon.AddSeconds(30);
    dispatcher->Resume();
    EXPECT_EQ(timer->OfflineSeconds().Value(), 0);
    EXPECT_EQ(logger->Texts(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace corvalla::shell::services::time
