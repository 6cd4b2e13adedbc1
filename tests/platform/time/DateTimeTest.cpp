/*
 * Covers the DateTime value type: calendar fields, range checks, arithmetic, Unix and system clock
 * conversion, ISO text, JSON and local time. A value is a count of 100-nanosecond ticks since
 * 0001-01-01 plus a kind, and since comparison ignores the kind, the tests check Kind() separately
 * wherever it matters. Tests that need local time use the CentralEuropeanZone fixture, which
 * replaces the process-wide TZ setting and puts it back afterwards; the others run in whatever
 * zone the machine has.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/Errors.h"
#include "platform/time/DateTime.h"
#include "platform/time/DateTimeJson.h"
#include "platform/time/LocalTimeZone.h"
#include "platform/time/TimePrinters.h"

namespace corvalla::platform::time {
namespace {

constexpr std::int64_t kSecond = TimeSpan::TicksPerSecond;

// Runs a test in a fixed zone: central European time, +01:00 in winter and +02:00 from the last
// Sunday of March (02:00 local) to the last Sunday of October (03:00 local).
class CentralEuropeanZone : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied before setenv runs, which may invalidate the pointer that getenv returned.
        if (const char* previous = std::getenv("TZ")) {
            previous_ = previous;
        }
        // The minus sign means east of Greenwich in POSIX notation. The change rules are part of
        // the string, so no zone database is needed.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // LocalTimeZone has to pick up the new TZ before a test body asks for an offset.
        LocalTimeZone::Reload();
    }
    void TearDown() override {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            // A variable that was not set before is removed again, since an empty TZ is a setting
            // of its own.
            unsetenv("TZ");
        }
        LocalTimeZone::Reload();
    }

private:
    std::optional<std::string> previous_;
};

TEST(DateTimeTest, CalendarFieldsOfKnownDates) {
    struct Case {
        DateTime date;
        std::int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The tick counts are whole days: 2000-02-29 lies 730,178 days after the start, times
    // 864,000,000,000 ticks. As day 0 is a Monday and 730,178 leaves 1 when divided by 7, it is a
    // Tuesday. MaxTicks is the last tick of its day, so subtracting a day and adding one tick
    // gives that day's midnight.
    const Case cases[] = {
        {DateTime(1, 1, 1), 0, DayOfWeek::Monday, 1},
        {DateTime(1970, 1, 1), DateTime::UnixEpochTicks, DayOfWeek::Thursday, 1},
        {DateTime(2000, 2, 29), 630'873'792'000'000'000, DayOfWeek::Tuesday, 60},
        {DateTime(2024, 12, 31), 638'712'000'000'000'000, DayOfWeek::Tuesday, 366},
        {DateTime(9999, 12, 31), DateTime::MaxTicks - TimeSpan::TicksPerDay + 1, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.Ticks(), c.ticks);
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
    }
    const DateTime max = DateTime::MaxValue();
    EXPECT_EQ(max.Year(), 9999);
    EXPECT_EQ(max.Month(), 12);
    EXPECT_EQ(max.Day(), 31);
    EXPECT_EQ(max.TimeOfDay(), TimeSpan(TimeSpan::TicksPerDay - 1));
}

TEST(DateTimeTest, EveryDayRoundTripsThroughItsFields) {
    // The range spans two full 400-year Gregorian cycles, so it meets the leap centuries 1600,
    // 2000 and 2400 as well as the ordinary ones between them.
    for (std::int64_t day = DateTime(1599, 12, 25).Ticks() / TimeSpan::TicksPerDay;
         day <= DateTime(2401, 1, 5).Ticks() / TimeSpan::TicksPerDay; ++day) {
        // Five seconds past midnight shows that the time of day does not disturb the date fields.
        const DateTime date(day * TimeSpan::TicksPerDay + 5 * kSecond);
        // ASSERT ends the loop at the first wrong day instead of reporting hundreds of thousands
        // of them.
        ASSERT_EQ(DateTime(date.Year(), date.Month(), date.Day(), 0, 0, 5).Ticks(), date.Ticks()) << day;
    }
}

TEST(DateTimeTest, RejectsUnrepresentableValues) {
    EXPECT_THROW(DateTime(2023, 2, 29), core::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(0, 1, 1), core::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(10000, 1, 1), core::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2024, 13, 1), core::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), core::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(-1), core::ArgumentOutOfRangeError);
    // Arithmetic is held to the same range as construction: one tick beyond either end throws
    // rather than wraps.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), core::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), core::ArgumentOutOfRangeError);
    // NaN compares false with any bound, so a plain range test written as two comparisons would
    // let it through.
    EXPECT_THROW(DateTime::MinValue().AddSeconds(std::nan("")), core::ArgumentOutOfRangeError);
}

TEST(DateTimeTest, ArithmeticKeepsKindAndRoundsFloatingPointToMilliseconds) {
    const DateTime start(2024, 1, 31, 12, 0, 0, DateTimeKind::Utc);
    // 1.0004 s is 1000.4 ms, which rounds to 1000 ms.
    EXPECT_EQ(start.AddSeconds(1.0004), start + TimeSpan::FromSeconds(1));
    // Half a millisecond rounds away from zero, so -0.5 ms takes off a full millisecond, or 10,000
    // ticks.
    EXPECT_EQ(start.AddSeconds(-0.0005).Ticks(), start.Ticks() - TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(start.AddDays(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(start.AddDays(1) - start, TimeSpan(1, 0, 0, 0));
    // The day is cut to the length of the target month: 31 January becomes 29 February in 2024,
    // and 28 February in 2025 and 2023 below.
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(start.AddMonths(13), DateTime(2025, 2, 28, 12, 0, 0));
    EXPECT_EQ(start.AddMonths(-11), DateTime(2023, 2, 28, 12, 0, 0));
    EXPECT_EQ(start.AddYears(-2023).Year(), 1);
    // 2024 - 2024 would be year 0, which the calendar does not have; the line above stops at year
    // 1.
    EXPECT_THROW(start.AddYears(-2024), core::ArgumentOutOfRangeError);
    EXPECT_EQ(start.Date(), DateTime(2024, 1, 31));
    // The equality above cannot notice a lost kind, hence this separate check.
    EXPECT_EQ(start.Date().Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, ComparisonIgnoresKind) {
    const DateTime utc(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc);
    // Both sides hold the same ticks. SpecifyKind replaces the label without shifting the clock
    // reading.
    EXPECT_EQ(utc, DateTime::SpecifyKind(utc, DateTimeKind::Local));
    EXPECT_LT(utc, utc.AddTicks(1));
}

TEST(DateTimeTest, UnixAndSystemClockConversions) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::FromUnixSeconds(-1), DateTime(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'700'000'000'123).ToUnixMilliseconds(), 1'700'000'000'123);
    // Truncating toward zero would give 0 here and put an instant before the epoch into the first
    // second after it.
    EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1, DateTimeKind::Utc).ToUnixSeconds(), -1);  // rounded down
    // Year 1 begins at -62,135,596,800 seconds, so this is one second too early.
    EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801), core::ArgumentOutOfRangeError);

    const auto now = std::chrono::system_clock::now();
    const DateTime fromClock = DateTime::FromTimePoint(now);
    EXPECT_EQ(fromClock.Kind(), DateTimeKind::Utc);
    // The system clock may be finer than a tick, so the reading is floored to ticks before the
    // comparison.
    EXPECT_EQ(std::chrono::floor<TimeSpan::ChronoDuration>(now), fromClock.ToTimePoint());
    // Out of the system clock's range: clamped, never wrapped.
    EXPECT_LT(DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Utc).ToTimePoint(),
              DateTime::UnixEpoch().ToTimePoint());
    // Wrapping on overflow could put the end of the calendar before the present; clamping keeps it
    // after.
    EXPECT_GT(DateTime::SpecifyKind(DateTime::MaxValue(), DateTimeKind::Utc).ToTimePoint(), now);
}

TEST(DateTimeTest, IsoTexts) {
    const DateTime utc = DateTime(2024, 3, 5, 14, 7, 9, 123, DateTimeKind::Utc);
    // The round-trip form writes seven fraction digits in full, while the ISO form drops trailing
    // zeros, and the point too when nothing follows it.
    EXPECT_EQ(utc.ToRoundTripString(), "2024-03-05T14:07:09.1230000Z");
    EXPECT_EQ(utc.ToIsoString(), "2024-03-05T14:07:09.123Z");
    // Four ticks are 400 nanoseconds, which fill the seventh fraction digit and so stop the
    // trimming.
    EXPECT_EQ(utc.AddTicks(4).ToIsoString(), "2024-03-05T14:07:09.1230004Z");
    EXPECT_EQ(utc.Date().ToIsoString(), "2024-03-05T00:00:00Z");
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Unspecified).ToIsoString(), "2024-03-05T14:07:09.123");
    EXPECT_EQ(DateTime::MinValue().ToRoundTripString(), "0001-01-01T00:00:00.0000000");
}

TEST(DateTimeTest, TryParseAcceptsIsoForms) {
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    const DateTime noon(2024, 3, 5, 12, 0, 0);
    // Accepted variations are lower-case t and z, a space for the T, missing seconds, a missing
    // time and surrounding white space. Digits past the seventh are cut, not rounded: .123456789
    // gives 1,234,567 ticks.
    const Case cases[] = {
        {"2024-03-05T12:00:00.0000000Z", noon, DateTimeKind::Utc},
        {"2024-03-05T12:00:00Z", noon, DateTimeKind::Utc},
        {"2024-03-05t12:00z", noon, DateTimeKind::Utc},
        {" 2024-03-05T12:00:00.5Z\n", noon.AddMilliseconds(500), DateTimeKind::Utc},
        {"2024-03-05T12:00:00.123456789Z", noon.AddTicks(1'234'567), DateTimeKind::Utc},
        {"2024-03-05 12:00:00", noon, DateTimeKind::Unspecified},
        {"2024-03-05", noon.Date(), DateTimeKind::Unspecified},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::TryParse(c.text);
        // ASSERT is needed because the next lines dereference the result.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
}

TEST(DateTimeTest, TryParseRejectsMalformedTexts) {
    // Two of these are well formed but out of range once the offset is applied:
    // 0001-01-01T00:00:00+01:00 falls in the hour before the calendar starts, and
    // 9999-12-31T23:59:59-01:00 falls in year 10000.
    for (const char* text :
         {"", "garbage", "2024-3-5", "2024-02-30T00:00:00Z", "2024-03-05T24:00:00Z", "2024-03-05T12:60:00Z",
          "2024-03-05T12:00:61Z", "2024-03-05T12:00:00.Z", "2024-03-05T12:00:00ZZ",
          "2024-03-05T12:00:00+2:00", "2024-03-05T12:00:00+15:00", "2024-03-05T12", "0000-01-01T00:00:00Z",
          "0001-01-01T00:00:00+01:00", "9999-12-31T23:59:59-01:00", "2024-03-05T12:00:00 trailing"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(DateTimeTest, JsonUsesTheIsoText) {
    const DateTime utc(2024, 3, 5, 14, 7, 9, 120, DateTimeKind::Utc);
    // The conversion is found through the functions from DateTimeJson.h, so a DateTime can be
    // placed directly in a JSON value.
    const nlohmann::ordered_json json = {{"At", utc}};
    EXPECT_EQ(json.dump(), R"({"At":"2024-03-05T14:07:09.12Z"})");
    const auto back = json.at("At").get<DateTime>();
    EXPECT_EQ(back, utc);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    // Bad text and a value of the wrong JSON type give the same ArgumentError, so callers need not
    // handle the JSON library's own type error for these.
    EXPECT_THROW(nlohmann::json("yesterday").get<DateTime>(), core::ArgumentError);
    EXPECT_THROW(nlohmann::json(42).get<DateTime>(), core::ArgumentError);
}

TEST_F(CentralEuropeanZone, LocalConversionsFollowTheZoneRules) {
    const DateTime winterUtc(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    const DateTime summerUtc(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    // The expected value has no kind, which is enough for the clock reading; the next line checks
    // the kind.
    EXPECT_EQ(winterUtc.ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0));
    EXPECT_EQ(winterUtc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(summerUtc.ToLocalTime(), DateTime(2024, 7, 15, 14, 0, 0));
    EXPECT_EQ(summerUtc.ToLocalTime().ToUniversalTime(), summerUtc);
    EXPECT_EQ(summerUtc.ToLocalTime().ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Unspecified values count as local on the way to UTC and as UTC on the way to local.
    EXPECT_EQ(DateTime(2024, 1, 15, 13, 0, 0).ToUniversalTime(), winterUtc);
    EXPECT_EQ(DateTime(2024, 1, 15, 12, 0, 0).ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0));

    // 2024-03-31 02:30 does not exist (clocks jump to 03:00); 2024-10-27 02:30 occurs twice.
    EXPECT_EQ(LocalTimeZone::UtcOffsetAtLocal(DateTime(2024, 3, 31, 2, 30, 0).Ticks()), TimeSpan(1, 0, 0));
    // After the gap the summer offset applies, whereas 02:30 inside the gap above still takes the
    // winter one.
    EXPECT_EQ(LocalTimeZone::UtcOffsetAtLocal(DateTime(2024, 3, 31, 3, 30, 0).Ticks()), TimeSpan(2, 0, 0));
    // Of the two possible offsets for the repeated hour, the standard one is chosen.
    EXPECT_EQ(LocalTimeZone::UtcOffsetAtLocal(DateTime(2024, 10, 27, 2, 30, 0).Ticks()), TimeSpan(1, 0, 0));
    // This reading comes before the repeated hour, so it is unambiguous summer time.
    EXPECT_EQ(LocalTimeZone::UtcOffsetAtLocal(DateTime(2024, 10, 27, 1, 59, 0).Ticks()), TimeSpan(2, 0, 0));

    // Conversions clamp at the ends of the calendar.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue(), DateTimeKind::Utc).ToLocalTime(),
              DateTime::MaxValue());
    // One hour before the first tick cannot be represented, so the value stays at the minimum
    // instead of throwing as plain arithmetic does.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Local).ToUniversalTime(),
              DateTime::MinValue());
}

TEST_F(CentralEuropeanZone, NowIsTheLocalFormOfUtcNow) {
    const DateTime utc = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // The clock moves on between the two readings. If 3 ms pass in winter, the first difference is
    // 1 h + 3 ms and the second 3 ms, which leaves exactly 1 h.
    const TimeSpan offset = (local - utc) - (local.ToUniversalTime() - utc);  // the zone offset alone
    EXPECT_TRUE(offset == TimeSpan(1, 0, 0) || offset == TimeSpan(2, 0, 0)) << offset.ToString();
    // Today reads the clock on its own, after `local`: the same date, or the next one when local
    // midnight fell between the two readings.
    const DateTime today = DateTime::Today();
    EXPECT_EQ(today.Kind(), DateTimeKind::Local);
    EXPECT_EQ(today.TimeOfDay(), TimeSpan());
    EXPECT_TRUE(today == local.Date() || today == local.Date() + TimeSpan(1, 0, 0, 0)) << today.ToIsoString();
}

TEST_F(CentralEuropeanZone, LocalTextsCarryTheirOffsetAndParseBack) {
    const DateTime winter = DateTime(2024, 1, 15, 12, 30, 0, DateTimeKind::Utc).ToLocalTime();
    const DateTime summer = DateTime(2024, 7, 15, 12, 30, 0, 250, DateTimeKind::Utc).ToLocalTime();
    EXPECT_EQ(winter.ToIsoString(), "2024-01-15T13:30:00+01:00");
    EXPECT_EQ(summer.ToIsoString(), "2024-07-15T14:30:00.25+02:00");
    EXPECT_EQ(summer.ToRoundTripString(), "2024-07-15T14:30:00.2500000+02:00");

    // The four values cover the three endings a text can have: an offset, Z and none. Each ending
    // must lead back to the kind it came from.
    for (const DateTime& value : {winter, summer, DateTime::SpecifyKind(summer, DateTimeKind::Utc),
                                  DateTime::SpecifyKind(summer, DateTimeKind::Unspecified)}) {
        for (const std::string& text : {value.ToIsoString(), value.ToRoundTripString()}) {
            const auto parsed = DateTime::TryParse(text);
            ASSERT_TRUE(parsed) << text;
            EXPECT_EQ(*parsed, value) << text;
            EXPECT_EQ(parsed->Kind(), value.Kind()) << text;
        }
    }

    // A foreign offset is converted into this zone.
    const auto foreign = DateTime::TryParse("2018-03-29T07:35:08-07:00");
    // 07:35:08 at -07:00 is 14:35:08 UTC. The parsed value holds the local reading of that instant
    // and is marked Local, so the original offset is not kept.
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->Kind(), DateTimeKind::Local);
    EXPECT_EQ(foreign->ToUniversalTime(), DateTime(2018, 3, 29, 14, 35, 8));
    EXPECT_EQ(DateTime::TryParse("2018-03-29T16:35:08+0200")->ToUniversalTime(),
              DateTime(2018, 3, 29, 14, 35, 8));
    // An offset may also leave out its colon, as above, or its minutes, as here.
    EXPECT_EQ(DateTime::TryParse("2018-03-29T16:35:08+02")->ToUniversalTime(),
              DateTime(2018, 3, 29, 14, 35, 8));
}

}  // namespace
}  // namespace corvalla::platform::time
