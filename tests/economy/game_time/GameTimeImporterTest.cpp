/*
 * Small phase tables are turned into importers, which are then asked for the phase at a time of
 * day, the start of a phase and the game time per tick. Lookups work on whole minutes from 0 to
 * 1440, with both ends included. Faulty tables are refused during construction, so a finished
 * importer has a phase for every minute.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/game_time/GameTimeImporter.h"
#include "platform/core/Errors.h"
#include "shell/design/DesignTableErrors.h"

namespace corvalla::economy::game_time {
namespace {

using platform::time::TimeSpan;
using Range = shell::design::GameTimeDataSource::GameTimeRange;
using enum GameTimePhase;

// The ranges are taken by value, so moving them into the data source leaves the shared table below
// untouched for the next test.
std::shared_ptr<shell::design::GameTimeDataSource> Source(std::vector<Range> ranges,
                                                          float tickInterval = 1.0f) {
    return std::make_shared<shell::design::GameTimeDataSource>(tickInterval, std::move(ranges));
}

// Both ends belong to the range: from 630 to 630 covers one minute, not none.
Range R(GameTimePhase phase, float from, float to) {
    return Range(phase, {from, to});
}

// Minute 630 alone is Midday, so the rounding of its neighbours shows.
const std::vector<Range> Day = {R(Night, 0, 300),    R(Dawn, 300, 359),       R(Morning, 360, 629),
                                R(Midday, 630, 630), R(Afternoon, 631, 1319), R(Night, 1320, 1440)};

TEST(GameTimeImporterTest, ReadsThePhaseOfTheNearestMinuteWithHalvesToEven) {
    GameTimeImporter data(Source(Day));
    struct Case {
        TimeSpan time;
        GameTimePhase phase;
    };
    const std::vector<Case> cases = {
        {TimeSpan(10, 29, 30), Midday},     // 629.5 -> 630
        {TimeSpan(10, 30, 30), Midday},     // 630.5 -> 630, not 631
        {TimeSpan(10, 31, 30), Afternoon},  // 631.5 -> 632
        {TimeSpan(10, 28, 30), Morning},    // 628.5 -> 628
        {TimeSpan(10, 29, 29), Morning},
        {TimeSpan::FromTicks(TimeSpan(10, 30, 30).Ticks() + 1), Afternoon},  // just above a half
        {TimeSpan(5, 0, 0), Night},     // 300 is in two ranges: the first listed wins
        {TimeSpan(23, 59, 30), Night},  // rounds to 1440, which has an entry of its own
        {TimeSpan(24, 0, 0), Night},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data.GetPhase(c.time), c.phase) << c.time.ToString();
    }
    // The accepted span ends at 24:00 exactly; one minute before 0:00 or after 24:00 is refused,
    // not wrapped to another day.
    EXPECT_THROW(data.GetPhase(TimeSpan(0, -1, 0)), platform::core::ArgumentOutOfRangeError);
    EXPECT_THROW(data.GetPhase(TimeSpan(24, 1, 0)), platform::core::ArgumentOutOfRangeError);
}

TEST(GameTimeImporterTest, TheFirstListedRangeWinsASharedMinute) {
    // Minute 300 is shared as in the table above, but here Dawn is listed before Night and wins.
    // The order of the list decides, not the order of the times.
    GameTimeImporter dawnFirst(Source({R(Dawn, 300, 360), R(Night, 0, 300), R(Morning, 361, 1440)}));
    EXPECT_EQ(dawnFirst.GetPhase(TimeSpan(5, 0, 0)), Dawn);
}

TEST(GameTimeImporterTest, APhaseStartsAtTheLatestStartOfItsRanges) {
    GameTimeImporter data(Source(Day));
    // Night has ranges starting at minutes 0 and 1320. The later one counts, and 1320 / 60 is
    // 22:00.
    EXPECT_EQ(data.GetPhaseStart(Night), TimeSpan(22, 0, 0));
    EXPECT_EQ(data.GetPhaseStart(Morning), TimeSpan(6, 0, 0));
    // The table has no Evening range, so there is no start to return.
    EXPECT_THROW(data.GetPhaseStart(Evening), platform::core::InvalidOperationError);
    EXPECT_EQ(data.GetIncrementPerTick(), TimeSpan(0, 1, 0));
}

TEST(GameTimeImporterTest, RefusesAnUncoveredMinuteAndATickIntervalWithoutTime) {
    // Only minute 301 is missing between the two ranges, so a gap of a single minute is enough to
    // be refused.
    EXPECT_THROW(GameTimeImporter(Source({R(Night, 0, 300), R(Dawn, 302, 1440)})),
                 platform::core::InvalidOperationError);
    // NaN makes every ordered comparison false, so a plain test for "zero or less" would let it
    // through; it needs its own case.
    for (float interval : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(GameTimeImporter(Source(Day, interval)), shell::design::DesignTableError) << interval;
    }
}

}  // namespace
}  // namespace corvalla::economy::game_time
