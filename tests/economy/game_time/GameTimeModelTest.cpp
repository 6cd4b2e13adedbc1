/*
 * The game clock is run on a hand-driven scheduler over a savegame record, and the tests read its
 * published values and what it writes back. A saved time passes from the record through the
 * persistence into the model, while the importer supplies the phases and the step per tick.
 * Starting a clock already moves the time on by one minute, so the saved times in the tests lie a
 * minute before the time they want. After that, time moves only by scaled scheduler time or by an
 * explicit skip.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "economy/game_time/GameTimeImporter.h"
#include "economy/game_time/GameTimeModel.h"
#include "economy/game_time/GameTimePersistence.h"
#include "economy/support/TestBag.h"
#include "platform/core/Errors.h"
#include "platform/rx/ManualScheduler.h"

namespace corvalla::economy::game_time {
namespace {

using namespace std::chrono_literals;
using platform::time::TimeSpan;
using Range = shell::design::GameTimeDataSource::GameTimeRange;
using enum GameTimePhase;

// The ranges join without a gap from 0 to 1440, because the importer refuses a table with an
// uncovered minute.
const std::vector<Range> Day = {Range(Night, {0, 300}), Range(Dawn, {301, 419}), Range(Morning, {420, 719}),
                                Range(Midday, {720, 1319}), Range(Night, {1320, 1440})};
// The evening lasts until midnight, so the day change also changes the phase.
const std::vector<Range> LateEvening = {Range(Dawn, {0, 419}), Range(Morning, {420, 1319}),
                                        Range(Evening, {1320, 1440})};

class GameTimeModelTest : public ::testing::Test {
protected:
    // The clock as the game scene makes it over a savegame saved at that time of day.
    std::shared_ptr<GameTimeModel> Start(TimeSpan saved, float tickInterval = 1.0f,
                                         const std::vector<Range>& ranges = Day) {
        // The time is put into the record before the persistence is made and initialised over it.
        // The persistence in turn is ready before the model starts, and both receive the bag
        // before Initialize. A second call in the same test replaces the persistence but keeps the
        // record, bag and scheduler.
        record->GameTimeTicks = saved.Ticks();
        persistence = std::make_shared<GameTimePersistence>(record);
        persistence->Inject(bag);
        persistence->Initialize();
        auto data = std::make_shared<GameTimeImporter>(
            std::make_shared<shell::design::GameTimeDataSource>(tickInterval, ranges));
        auto model = std::make_shared<GameTimeModel>(persistence, data, scheduler);
        model->Inject(bag);
        model->Initialize();
        return model;
    }

    // Held by the fixture so that a test can check what the clock has written into the savegame.
    std::shared_ptr<shell::savegame::GameTimeSavegame> record =
        std::make_shared<shell::savegame::GameTimeSavegame>();
    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<platform::rx::ManualScheduler> scheduler =
        std::make_shared<platform::rx::ManualScheduler>();
    std::shared_ptr<GameTimePersistence> persistence;
};

TEST_F(GameTimeModelTest, EveryStartOfTheSceneMovesTheSavedTimeOnByAMinute) {
    auto clock = Start(TimeSpan(8, 0, 0));

    EXPECT_EQ(clock->GameTime().Value(), TimeSpan(8, 1, 0));
    // The new time is in the record right after the start, without a separate call to save.
    EXPECT_EQ(record->GameTimeTicks, TimeSpan(8, 1, 0).Ticks());
    EXPECT_EQ(clock->Hours().Value(), 8);
    EXPECT_EQ(clock->Minutes().Value(), 1);
    EXPECT_EQ(clock->Phase().Value(), Morning);
}

TEST_F(GameTimeModelTest, AddsAGameMinutePerTickOnTheScaledClock) {
    auto clock = Start(TimeSpan(8, 59, 0));  // 09:00 after the start step

    // With a tick interval of 1 s this makes 60 ticks of one game minute each, so 09:00 becomes
    // 10:00.
    scheduler->AdvanceScaled(60s);
    EXPECT_EQ(clock->GameTime().Value(), TimeSpan(10, 0, 0));
    scheduler->AdvanceWallClock(1h);  // real time while paused counts for nothing
    EXPECT_EQ(clock->GameTime().Value(), TimeSpan(10, 0, 0));
}

TEST_F(GameTimeModelTest, ADayEndsAtMidnightExactlyAndPublishesInOrder) {
    // The start step brings the clock to 23:59, so a single tick reaches midnight.
    auto clock = Start(TimeSpan(23, 58, 0), 1.0f, LateEvening);
    std::vector<std::string> log;
    std::vector<platform::rx::DisposablePtr> subscriptions = {
        clock->TotalDays().Subscribe([&](std::uint32_t d) { log.push_back("days " + std::to_string(d)); }),
        clock->GameTime().Subscribe([&](TimeSpan t) { log.push_back("time " + t.ToString()); }),
        clock->Hours().Subscribe([&](int h) { log.push_back("hours " + std::to_string(h)); }),
        clock->Minutes().Subscribe([&](int m) { log.push_back("minutes " + std::to_string(m)); }),
        clock->Phase().Subscribe([&](GameTimePhase p) { log.push_back("phase " + std::to_string(int(p))); })};
    // Drops what arrived while subscribing, so the log holds the output of the one tick alone.
    log.clear();

    scheduler->AdvanceScaled(1s);

    // The day count comes first, so a listener to the time already finds the new day. Midnight is
    // published as 00:00:00 and not as 24 hours. Phase 0 is the number of Dawn, which this table
    // starts with at minute 0.
    EXPECT_EQ(log, (std::vector<std::string>{"days 1", "time 00:00:00", "hours 0", "minutes 0", "phase 0"}));
    EXPECT_EQ(record->TotalDays, 1u);
}

TEST_F(GameTimeModelTest, SkipsLandOnTheSameDayUnlessTheyPassMidnight) {
    auto clock = Start(TimeSpan(21, 59, 0));
    struct Case {
        TimeSpan target, lands;
        std::uint32_t days;
    };
    // The cases run on one clock, each from where the last one landed, starting at 22:00. The day
    // counts therefore add up: 0 after going back to 6:00, 1 after the first midnight, 2 after the
    // second.
    const std::vector<Case> cases = {
        {TimeSpan(6, 0, 0), TimeSpan(6, 0, 0), 0},   // earlier: the same day
        {TimeSpan(25, 0, 0), TimeSpan(0, 0, 0), 1},  // past midnight: 0:00, not 1:00
        {TimeSpan(24, 0, 0), TimeSpan(0, 0, 0), 2},
    };
    for (const auto& c : cases) {
        clock->SkipToTime(c.target);
        EXPECT_EQ(clock->GameTime().Value(), c.lands) << c.target.ToString();
        EXPECT_EQ(clock->TotalDays().Value(), c.days) << c.target.ToString();
    }
    // A negative target is an error, while one beyond 24 hours is accepted and cut to midnight.
    EXPECT_THROW(clock->SkipToTime(TimeSpan(0, -1, 0)), platform::core::ArgumentOutOfRangeError);

    // The cases above end at 0:00, already Night: start the phase skip from the morning, so the
    // phase it publishes is its own.
    clock->SkipToTime(TimeSpan(9, 0, 0));
    ASSERT_EQ(clock->Phase().Value(), Morning);
    clock->SkipToPhase(Night);  // the later of its two ranges
    EXPECT_EQ(clock->GameTime().Value(), TimeSpan(22, 0, 0));
    EXPECT_EQ(clock->Phase().Value(), Night);
}

TEST_F(GameTimeModelTest, ASwitchedOffClockIgnoresItsTicksButStillSkips) {
    auto clock = Start(TimeSpan(8, 0, 0));
    clock->SetIsEnabled(false);

    // Ten ticks pass while the clock is off, and the time stays at 08:01.
    scheduler->AdvanceScaled(10s);
    EXPECT_EQ(clock->GameTime().Value(), TimeSpan(8, 1, 0));
    clock->SkipToPhase(Midday);
    // Midday begins at minute 720, which is 12:00. The phase is published by the skip itself, with
    // no tick needed.
    EXPECT_EQ(clock->GameTime().Value(), TimeSpan(12, 0, 0));
    EXPECT_EQ(clock->Phase().Value(), Midday);

    clock->SetIsEnabled(true);
    scheduler->AdvanceScaled(1s);  // the interval kept its rhythm
    // One minute is added for the one new tick; the ten ignored ones aren't made up for.
    EXPECT_EQ(clock->GameTime().Value(), TimeSpan(12, 1, 0));
}

TEST_F(GameTimeModelTest, ConvertsBetweenRealAndGameTimeToTheMillisecond) {
    struct Case {
        float tickInterval;
        double realSeconds;
        TimeSpan gameTime;
    };
    // Game minutes are real seconds divided by the tick interval: 30 / 0.5 gives 60 minutes, and
    // 86400 / 1 gives 86400 minutes, or 60 days. For the last case the result is 0.006
    // milliseconds of game time, which comes out as zero.
    const std::vector<Case> cases = {
        {1.0f, 30, TimeSpan(0, 30, 0)},
        {1.0f, 86400, TimeSpan(60, 0, 0, 0)},
        {0.5f, 30, TimeSpan(1, 0, 0)},
        {7.0f, 1, TimeSpan(0, 0, 0, 8, 571)},  // 8.5714... s, to the millisecond
        {1.0f, 0.0000001, TimeSpan()},
    };
    for (const auto& c : cases) {
        // Each case needs a clock of its own, because the tick interval is given when the clock is
        // built.
        auto clock = Start(TimeSpan(8, 0, 0), c.tickInterval);
        EXPECT_EQ(clock->RealTimeToGameTime(c.realSeconds), c.gameTime)
            << c.tickInterval << " " << c.realSeconds;
    }
    auto clock = Start(TimeSpan(8, 0, 0), 1.5f);
    // The reverse direction takes whole game minutes and multiplies: 90 minutes at 1.5 s each are
    // 135 real seconds.
    EXPECT_EQ(clock->GameTimeToRealTime(90), TimeSpan(0, 0, 0, 135, 0));
    EXPECT_EQ(clock->GameTimeToRealTime(0), TimeSpan());
}

}  // namespace
}  // namespace corvalla::economy::game_time
