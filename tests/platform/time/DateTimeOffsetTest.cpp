/*
 * Exercises instants that carry their own UTC offset: conversion from UTC and from wall-clock
 * time, calendar and elapsed arithmetic, and ISO text. The fixture sets the process-wide TZ
 * variable and reloads LocalTimeZone around each test, so the results do not depend on the
 * machine's zone. Tests sharing this process must not run in parallel threads, since the zone is
 * global state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/time/DateTimeOffset.h"
#include "platform/time/LocalTimeZone.h"
#include "platform/time/TimePrinters.h"

namespace corvalla::platform::time {
namespace {

// Central European time: +01:00 in winter, +02:00 from 2026-03-29 02:00 (clocks jump to 03:00)
// to 2026-10-25 03:00 (clocks go back to 02:00).
class DateTimeOffsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text is copied at once because the pointer from getenv may become invalid when
        // setenv changes the variable.
        if (const char* previous = std::getenv("TZ")) {
            previous_ = previous;
        }
        // POSIX counts offsets west of Greenwich, so CET-1 means UTC+1. M3.5.0 is the last Sunday
        // of March at the default 02:00, and M10.5.0/3 the last Sunday of October at 03:00.
        // Spelling out the rules avoids any need for an installed zone database.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        LocalTimeZone::Reload();
    }
    void TearDown() override {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Reloading must follow the change to TZ, or later tests could still see the central
        // European rules.
        LocalTimeZone::Reload();
    }

    // A function that returns a value cannot use ASSERT_TRUE, so a failed parse is recorded and a
    // default value lets the test carry on.
    static DateTimeOffset Parse(const std::string& text) {
        const auto value = DateTimeOffset::TryParse(text);
        EXPECT_TRUE(value.has_value()) << text;
        return value.value_or(DateTimeOffset());
    }

private:
    // Stays empty when TZ was not set, which TearDown must tell apart from a TZ set to empty text.
    std::optional<std::string> previous_;
};

TEST_F(DateTimeOffsetTest, LocalTimeOfInstantsAndWallClockTimesAroundTheChanges) {
    EXPECT_EQ(DateTimeOffset::LocalAt(DateTime(2026, 3, 29, 0, 30, 0, DateTimeKind::Utc)).ToIsoString(),
              "2026-03-29T01:30:00+01:00");
    // The clocks change at 01:00 UTC, between the two instants, so one hour of real time moves the
    // local clock from 01:30 to 03:30.
    EXPECT_EQ(DateTimeOffset::LocalAt(DateTime(2026, 3, 29, 1, 30, 0, DateTimeKind::Utc)).ToIsoString(),
              "2026-03-29T03:30:00+02:00");

    struct Case {
        DateTime wallClock;
        const char* expected;
    };
    // In the skipped hour the winter offset applies: 02:30 at +01:00 is 01:30 UTC, which reads
    // 03:30 at +02:00.
    const Case cases[] = {
        {DateTime(2026, 7, 1, 12, 0, 0), "2026-07-01T12:00:00+02:00"},
        {DateTime(2026, 3, 29, 1, 59, 59), "2026-03-29T01:59:59+01:00"},
        {DateTime(2026, 3, 29, 2, 30, 0), "2026-03-29T03:30:00+02:00"},  // skipped: moves forward
        {DateTime(2026, 3, 29, 3, 0, 0), "2026-03-29T03:00:00+02:00"},
        {DateTime(2026, 10, 25, 2, 30, 0), "2026-10-25T02:30:00+01:00"},  // twice: standard time
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeOffset::FromLocalWallClock(c.wallClock).ToIsoString(), c.expected)
            << c.wallClock.ToIsoString();
    }
}

TEST_F(DateTimeOffsetTest, DaysAreCalendarDaysAndElapsedTimeIsReal) {
    struct Case {
        const char* start;
        int days;
        double elapsedHours;
        const char* expected;
    };
    // A row uses either days or hours; zero days selects the elapsed branch. Adding a day keeps
    // the clock reading, while adding hours keeps real time: 00:30+01:00 is 23:30 UTC, four hours
    // later is 03:30 UTC, and that reads 05:30+02:00.
    const Case cases[] = {
        {"2026-03-28T10:00:00+01:00", 1, 0, "2026-03-29T10:00:00+02:00"},  // a 23-hour day
        {"2026-10-24T10:00:00+02:00", 1, 0, "2026-10-25T10:00:00+01:00"},  // a 25-hour day
        {"2026-03-28T02:30:00+01:00", 1, 0, "2026-03-29T03:30:00+02:00"},  // into the gap
        {"2026-12-31T23:15:00.25+01:00", 1, 0, "2027-01-01T23:15:00.25+01:00"},
        {"2026-03-29T00:30:00+01:00", 0, 4, "2026-03-29T05:30:00+02:00"},
        {"2026-10-24T23:30:00+02:00", 0, 4, "2026-10-25T02:30:00+01:00"},
        {"2026-06-01T21:00:00+02:00", 0, 4, "2026-06-02T01:00:00+02:00"},
    };
    for (const auto& c : cases) {
        const DateTimeOffset start = Parse(c.start);
        const DateTimeOffset result =
            c.days != 0 ? start.AddLocalDays(c.days) : start.AddElapsed(TimeSpan::FromHours(c.elapsedHours));
        EXPECT_EQ(result.ToIsoString(), c.expected) << c.start;
    }
}

TEST_F(DateTimeOffsetTest, TextKeepsTheOffsetItWasWrittenWith) {
    const DateTimeOffset summer = Parse("2026-10-25T02:30:00+02:00");
    const DateTimeOffset winter = Parse("2026-10-25T02:30:00.1234567+01:00");
    EXPECT_EQ(summer.ToIsoString(), "2026-10-25T02:30:00+02:00");
    EXPECT_EQ(winter.ToIsoString(), "2026-10-25T02:30:00.1234567+01:00");
    // Order follows the instant, not the clock reading: the two are 00:30 UTC and just after 01:30
    // UTC.
    EXPECT_LT(summer, winter);
    EXPECT_EQ(summer.UtcDateTime(), DateTime(2026, 10, 25, 0, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(Parse("2026-01-02T03:04:05Z").ToIsoString(), "2026-01-02T03:04:05+00:00");
    // The sign covers the minutes as well: -(3 * 60 + 30) = -210.
    EXPECT_EQ(Parse("2026-01-02T03:04:05-0330").Offset(), TimeSpan::FromMinutes(-210));
    EXPECT_EQ(Parse("2026-10-25T02:30:00+01:00"), Parse("2026-10-25T01:30:00Z"));

    // A text without an offset is refused here, as is one whose UTC instant would fall before year
    // 1.
    for (const char* bad : {"", "2026-03-29", "2026-03-29T10:00:00", "2026-03-29T10:00:00+15:00",
                            "2026-03-29T10:00:00+1", "2026-03-29T10:00:00+01:60", "yesterday",
                            "0001-01-01T00:00:00+01:00", "2026-02-30T10:00:00+01:00"}) {
        EXPECT_FALSE(DateTimeOffset::TryParse(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace corvalla::platform::time
