/*
 * Runs the session service against a hand-driven clock and checks what it announces and what it
 * writes into the savegame record. A scene bundles the record, scheduler, fake dispatcher and bag;
 * a test prepares the record if it has to, calls Start, then moves the clock or sends pause,
 * resume, save and quit signals. Wall-clock time stands for time away and decides whether a return
 * opens a new session, while scaled time stands for the running game and feeds the play-time
 * counters. Stamps and counters are read back from the record in ticks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <vector>

#include "foundation/lifetime/Disposer.h"
#include "platform/core/Errors.h"
#include "shell/ShellTestSupport.h"
#include "shell/services/sessions/SessionConfig.h"
#include "shell/services/sessions/SessionService.h"

namespace corvalla::shell::services::sessions {
namespace {

using namespace std::chrono_literals;
using platform::time::DateTime;
using platform::time::DateTimeKind;
using platform::time::TimeSpan;

constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;

// Midday local time, so a few hours either way stay on one calendar day wherever the tests run.
const DateTime LocalNoon = DateTime(2025, 3, 10, 12, 0, 0, DateTimeKind::Local).ToUniversalTime();

// One savegame scene with a session service.
struct SessionScene {
    std::shared_ptr<savegame::Savegame> savegame = std::make_shared<savegame::Savegame>();
    std::shared_ptr<platform::rx::ManualScheduler> scheduler = testing::SchedulerAt(LocalNoon);
    std::shared_ptr<testing::FakeDispatcher> dispatcher = std::make_shared<testing::FakeDispatcher>();
    std::shared_ptr<testing::FakeSavegameScheduler> savegameScheduler =
        std::make_shared<testing::FakeSavegameScheduler>();
    // The service is tied to this bag: disposing it stamps the session end and stops the service,
    // which is how the tests end the savegame scene.
    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Savegame, "");
    std::shared_ptr<SessionService> service;
    // Counts the session starts heard by the subscription made in Start, including a replayed one.
    int starts = 0;
    // Holds the subscription whose callback writes to starts through a pointer to this scene, so
    // the scene must not be copied or moved after Start.
    platform::rx::DisposablePtr listening;

    // Runs before the members are destroyed, so whatever the bag disposes still finds the record
    // and the scheduler. A test may have disposed the bag already, which makes this a second call.
    ~SessionScene() { bag->Dispose(); }

    savegame::SessionSavegame& Record() { return savegame->Data.SessionSavegame; }
    std::int64_t NowTicks() const { return testing::WallNow(*scheduler).Ticks(); }

    // Creates the service around the current record and starts it. Changes to the record that
    // should influence the start-up decision have to be made before this call.
    void Start(int minInactiveSeconds, int refreshSeconds = 10) {
        service = std::make_shared<SessionService>(
            savegame, std::make_shared<SessionConfig>(minInactiveSeconds, refreshSeconds), scheduler,
            dispatcher, savegameScheduler, bag);
        service->Initialize();
        // Subscribing after Initialize means that a start-up session is heard through replay:
        // starts is 1 if one began and stays 0 if not.
        listening = service->OnSessionStart().Subscribe([this](const platform::rx::Unit&) { ++starts; });
    }

    // Away for the given wall-clock time, with no game time passing.
    void PauseFor(std::chrono::seconds away) {
        // The pause stamps the session end, so the return measures inactivity from here. The clock
        // has to move between the two signals, or the time away would be zero.
        dispatcher->Pause();
        scheduler->AdvanceWallClock(away);
        dispatcher->Resume();
    }
};

// Inherits the scene so that tests can use its members directly. gtest builds a new fixture for
// each test, so the record begins fresh.
struct SessionFixture : ::testing::Test, SessionScene {};

TEST_F(SessionFixture, ARefreshIntervalOfZeroOrLessIsABrokenConfiguration) {
    for (int interval : {0, -5}) {
        SCOPED_TRACE(interval);
        try {
            // The check sits in the constructor, so the error comes without Initialize; the line
            // after it is reached only if the interval was accepted.
            SessionService(savegame, std::make_shared<SessionConfig>(300, interval), scheduler, dispatcher,
                           savegameScheduler, bag);
            ADD_FAILURE() << "accepted";
        } catch (const platform::core::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "SessionTimerRefreshIntervalSeconds");
        }
    }
}

TEST_F(SessionFixture, ANewSessionNeedsTheMinimumInactivity) {
    struct Case {
        int minimum;
        std::chrono::seconds away;
        bool newSession;
    };
    // The limit is inclusive: with a minimum of 300 s, 299 s away keeps the session and 300 s
    // starts a new one. A minimum of 0 makes a return after 0 s count as well.
    const std::vector<Case> cases = {{300, 299s, false}, {300, 300s, true}, {0, 0s, true}, {0, 1s, true}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.minimum);
        SCOPED_TRACE(testCase.away.count());
        // A scene of its own for each case, so that neither the record nor the start count carries
        // over from the case before.
        SessionScene scene;
        scene.Start(testCase.minimum);
        ASSERT_EQ(scene.starts, 1);  // the start-up session, replayed to the late subscriber
        scene.PauseFor(testCase.away);
        EXPECT_EQ(scene.starts, testCase.newSession ? 2 : 1);
    }
}

TEST_F(SessionFixture, PlayTimeGrowsByWholeIntervalsOfRunningGame) {
    Start(300, 10);
    EXPECT_EQ(Record().SessionStartTimestampTicks, NowTicks());
    // With an interval of 10 s, 25 s of game time complete two intervals, so 20 s are counted and
    // 5 s remain open.
    scheduler->AdvanceScaled(25s);
    EXPECT_EQ(Record().SessionTimeCountedTicks, 20 * TicksPerSecond);
    EXPECT_EQ(Record().OverallPlayTimeTicks, 20 * TicksPerSecond);

    // A short pause keeps the session; the interval restarts, so the 5 s before it are lost.
    PauseFor(60s);
    // The end stamp dates from the pause, which is 60 s before the present wall-clock time, and
    // the return leaves it in place.
    EXPECT_EQ(Record().SessionEndTimestampTicks, NowTicks() - 60 * TicksPerSecond);
    // 9 s after the return no interval is complete. Had the 5 s from before the pause been kept,
    // the third interval would have ended by now and the count would be 30 s.
    scheduler->AdvanceScaled(9s);
    EXPECT_EQ(Record().SessionTimeCountedTicks, 20 * TicksPerSecond);
    scheduler->AdvanceScaled(1s);
    EXPECT_EQ(Record().SessionTimeCountedTicks, 30 * TicksPerSecond);

    // A long one starts a new session: the counted time moves to the last session's.
    PauseFor(301s);
    // 301 s exceed the minimum of 300 s, so the return adds a second start to the one from
    // start-up.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(Record().SessionStartTimestampTicks, NowTicks());
    EXPECT_EQ(Record().LastSessionTimeTicks, 30 * TicksPerSecond);
    EXPECT_EQ(Record().SessionTimeCountedTicks, 0);
    // The overall time is carried across sessions: it keeps the 30 s while the counter of the new
    // session goes back to 0.
    EXPECT_EQ(Record().OverallPlayTimeTicks, 30 * TicksPerSecond);
}

TEST_F(SessionFixture, TheEndIsStampedBeforeASaveAtQuitAndWhenTheSceneEnds) {
    Start(300);
    // The clock moves before each of the three triggers, by 5, 2 and 3 s, so a stamp left over
    // from the trigger before would not match the present time.
    scheduler->AdvanceWallClock(5s);
    // The save on quit is announced before the quit reaches the service.
    savegameScheduler->beforeSaving.OnNext({});
    EXPECT_EQ(Record().SessionEndTimestampTicks, NowTicks());
    scheduler->AdvanceWallClock(2s);
    dispatcher->Quit();
    EXPECT_EQ(Record().SessionEndTimestampTicks, NowTicks());
    scheduler->AdvanceWallClock(3s);
    bag->Dispose();
    EXPECT_EQ(Record().SessionEndTimestampTicks, NowTicks());

    // Nothing runs after the end.
    scheduler->AdvanceScaled(60s);
    dispatcher->Resume();
    EXPECT_EQ(Record().OverallPlayTimeTicks, 0);
    EXPECT_EQ(starts, 1);
}

TEST_F(SessionFixture, AnEndStampedInTheFutureIsNoInactivity) {
    // Set before Start, because the service compares this stamp with the clock at start-up. An end
    // one hour ahead gives a negative time away, so no session begins.
    Record().SessionEndTimestampTicks = NowTicks() + 3600 * TicksPerSecond;
    Start(300);
    EXPECT_EQ(starts, 0);
    PauseFor(0s);  // the pause writes a true end stamp
    // There is no second pause here, so the inactivity runs from the stamp just written: 300 s
    // reach the minimum and the return starts the first session.
    scheduler->AdvanceWallClock(300s);
    dispatcher->Resume();
    EXPECT_EQ(starts, 1);
}

TEST_F(SessionFixture, ADamagedRecordNeitherCrashesNorOverflows) {
    // Filled by position, so the values have to follow the field order of the record. They sit at
    // or near the limits of their types, where one more step would overflow.
    Record() = {-5, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max() - 1, 0,
                0,  std::numeric_limits<int>::max()};
    Start(300, 10);
    EXPECT_EQ(starts, 1);  // an end before the calendar counts as never stamped
    // The start-up session would add a day to a counter that is already full; it stays at the
    // largest int instead of wrapping to a negative number.
    EXPECT_EQ(Record().UniqueDaysPlayed, std::numeric_limits<int>::max());
    // One complete interval would push the overall time past the 64-bit range, so the sum stops at
    // the largest value.
    scheduler->AdvanceScaled(10s);
    EXPECT_EQ(Record().OverallPlayTimeTicks, std::numeric_limits<std::int64_t>::max());
}

TEST_F(SessionFixture, EachCalendarDayWithASessionCountsOnce) {
    Start(0);
    EXPECT_EQ(Record().UniqueDaysPlayed, 1);
    // With a minimum of 0 this return is a new session, but 13:00 is still the same local day, so
    // the day count stays at 1.
    PauseFor(3600s);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(Record().UniqueDaysPlayed, 1);
    // Another 24 hours lead to the next calendar day, and the session begun by this return raises
    // the count to 2.
    PauseFor(24h);
    EXPECT_EQ(Record().UniqueDaysPlayed, 2);
}

}  // namespace
}  // namespace corvalla::shell::services::sessions
