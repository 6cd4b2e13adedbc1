/*
 * Covers a save-game timestamp held as one integer tick count, written to JSON as the single
 * member Serialized. The count is kept exactly as set, while Time() builds a date from it on
 * demand and pulls counts beyond the calendar to its first or last moment. The kind is not stored
 * in the JSON; it belongs to the object and is UTC unless the constructor is given another.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/savegame/SerializableTimestamp.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::savegame {
namespace {

using platform::time::DateTime;
using platform::time::DateTimeKind;

TEST(SerializableTimestampTest, NewTimestampIsTheSmallestDateTime) {
    const SerializableTimestamp timestamp;
    EXPECT_EQ(timestamp.Serialized(), 0);
    EXPECT_EQ(timestamp.Time(), DateTime::MinValue());
    EXPECT_EQ(timestamp.Time().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(nlohmann::ordered_json(timestamp).dump(), R"({"Serialized":0})");
}

TEST(SerializableTimestampTest, KeepsTicksAndReadsBackWithItsOwnKind) {
    const DateTime local(2024, 3, 5, 14, 7, 9, 123, DateTimeKind::Local);
    SerializableTimestamp timestamp;
    // The date is given in milliseconds, so the seven extra ticks would be lost if the value were
    // rounded to them on the way in. The local kind of the argument is dropped too: the result
    // reads back as UTC.
    timestamp.SetTime(local.AddTicks(7));
    EXPECT_EQ(timestamp.Time().Ticks(), local.Ticks() + 7);
    EXPECT_EQ(timestamp.Time().Kind(), DateTimeKind::Utc);

    SerializableTimestamp localStamp(DateTimeKind::Local);
    localStamp.SetTime(local);
    EXPECT_EQ(localStamp.Time().Kind(), DateTimeKind::Local);
}

TEST(SerializableTimestampTest, JsonRoundTrip) {
    SerializableTimestamp timestamp;
    timestamp.SetSerialized(638'452'372'291'230'000);
    const nlohmann::ordered_json json = timestamp;
    EXPECT_EQ(json.dump(), R"({"Serialized":638452372291230000})");
    EXPECT_EQ(nlohmann::json::parse(json.dump()).get<SerializableTimestamp>(), timestamp);

    // Absent or null keeps the default; a wrong shape is an error.
    EXPECT_EQ(nlohmann::json::parse("{}").get<SerializableTimestamp>().Serialized(), 0);
    EXPECT_EQ(nlohmann::json::parse(R"({"Serialized":null})").get<SerializableTimestamp>().Serialized(), 0);
    EXPECT_THROW(nlohmann::json::parse(R"({"Serialized":"x"})").get<SerializableTimestamp>(),
                 nlohmann::json::type_error);
    // A document that is not an object fails with the platform's ArgumentError, whereas an object
    // whose member has the wrong type fails with the JSON library's own type_error.
    EXPECT_THROW(nlohmann::json::parse("12").get<SerializableTimestamp>(), platform::core::ArgumentError);
}

TEST(SerializableTimestampTest, DamagedTicksReadAsTheNearestEndOfTheCalendar) {
    SerializableTimestamp timestamp;
    timestamp.SetSerialized(-5);
    EXPECT_EQ(timestamp.Time(), DateTime::MinValue());
    timestamp.SetSerialized(INT64_MAX);
    EXPECT_EQ(timestamp.Time(), DateTime::MaxValue());
    EXPECT_EQ(timestamp.Serialized(), INT64_MAX);  // the stored value itself is kept
}

}  // namespace
}  // namespace corvalla::foundation::savegame
