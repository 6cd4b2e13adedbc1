/*
 * Tests the serializer on small records of its own rather than on the game's savegame. A record
 * lists its keys and member pointers in a static Fields(), and that list drives both writing, in
 * the listed order, and reading. The settings table hands the same JSON to a release and a debug
 * serializer, which treat null, unknown members, lists and nested records differently. The
 * remaining tests cover values that do not fit their field, numbers JSON cannot hold, and the
 * forms of vectors and dates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"
#include "shell/savegame/json/DebugJsonSerializerSettingsProvider.h"
#include "shell/savegame/json/JsonConvertersProvider.h"
#include "shell/savegame/json/JsonIntVectorConverter.h"
#include "shell/savegame/json/JsonSerializerSettingsProvider.h"
#include "shell/savegame/json/JsonVectorConverter.h"
#include "shell/savegame/json/SavegameJsonSerializer.h"

namespace corvalla::shell::savegame::json {
namespace {

// The defaults are not zero, so a record made anew (A is 7) can be told from one that was reused
// or cleared.
struct Inner {
    int A = 7;
    std::vector<int> Items{1};

    static constexpr auto Fields() {
        return std::tuple{Field("A", &Inner::A), Field("Items", &Inner::Items)};
    }
};

// A record with every kind of field whose handling differs between the settings.
struct Probe {
    // The one field of Probe that can be none; the others have no empty state for null to set.
    std::optional<std::string> Name = "kept";
    int Count = 3;
    Inner Nested;
    // Starts with one element so that replacing and appending differ: reading [2] gives {2} or {1,
    // 2}.
    std::vector<int> List{1};
    Vector2Int Cell{4, 5};

    static constexpr auto Fields() {
        return std::tuple{Field("Name", &Probe::Name), Field("Count", &Probe::Count),
                          Field("Nested", &Probe::Nested), Field("List", &Probe::List),
                          Field("Cell", &Probe::Cell)};
    }
};

SavegameJsonSerializer Release() {
    // The provider is gone once this statement ends, so the settings it returns have to stand on
    // their own.
    return SavegameJsonSerializer(
        JsonSerializerSettingsProvider(std::make_shared<JsonConvertersProvider>()).GetSettings());
}

SavegameJsonSerializer Debug() {
    return SavegameJsonSerializer(
        DebugJsonSerializerSettingsProvider(std::make_shared<JsonConvertersProvider>()).GetSettings());
}

TEST(SavegameJsonSerializerTest, NoneIsLeftOutByReleaseAndWrittenAsNullByDebug) {
    Probe probe;
    // Release drops the whole key, not just the value; debug keeps it in its place at the front.
    probe.Name.reset();
    EXPECT_EQ(Release().Serialize(probe).dump(),
              R"({"Count":3,"Nested":{"A":7,"Items":[1]},"List":[1],"Cell":{"x":4,"y":5}})");
    EXPECT_EQ(Debug().Serialize(probe).dump(),
              R"({"Name":null,"Count":3,"Nested":{"A":7,"Items":[1]},"List":[1],"Cell":{"x":4,"y":5}})");
}

// One row per setting that differs: what each build makes of the same file.
struct SettingsCase {
    const char* name;
    const char* file;
    bool releaseLoads;
    bool debugLoads;
    // Called after both loads, even if one of them threw, so a row whose debug load fails looks at
    // the release probe alone. May be null when the outcome of loading is the entire test.
    std::function<void(const Probe& release, const Probe& debug)> check;
};

TEST(SavegameJsonSerializerTest, ReleaseAndDebugSettingsTable) {
    const std::vector<SettingsCase> cases = {
        {"null keeps the field in release, clears a nullable one in debug", R"({"Name":null})", true, true,
         [](const Probe& release, const Probe& debug) {
             EXPECT_EQ(release.Name, "kept");
             EXPECT_EQ(debug.Name, std::nullopt);
         }},
        {"null over a field that cannot be none is skipped in release, an error in debug",
         R"({"Count":null})", true, false,
         [](const Probe& release, const Probe&) { EXPECT_EQ(release.Count, 3); }},
        {"null integer vector reads as (0, 0) in debug", R"({"Cell":null})", true, true,
         [](const Probe& release, const Probe& debug) {
             EXPECT_EQ(release.Cell, (Vector2Int{4, 5}));
             // Null goes past the default {4, 5}: the vector becomes zero instead of raising an
             // error as Count does.
             EXPECT_EQ(debug.Cell, (Vector2Int{0, 0}));
         }},
        {"unknown member", R"({"Count":1,"Extra":2})", true, false,
         [](const Probe& release, const Probe&) { EXPECT_EQ(release.Count, 1); }},
        {"unknown member in a nested record", R"({"Nested":{"B":1}})", true, false, nullptr},
        {"lists are replaced in release, appended to in debug", R"({"List":[2],"Nested":{"Items":[5]}})",
         true, true,
         [](const Probe& release, const Probe& debug) {
             EXPECT_EQ(release.List, (std::vector<int>{2}));
             EXPECT_EQ(debug.List, (std::vector<int>{1, 2}));
             EXPECT_EQ(release.Nested.Items, (std::vector<int>{5}));
             // Both levels append, because the nested record is filled in rather than replaced:
             // Items goes from {1} to {1, 5}.
             EXPECT_EQ(debug.Nested.Items, (std::vector<int>{1, 5}));
         }},
        {"nested records are made anew in release, filled in in debug", R"({"Nested":{}})", true, true,
         [](const Probe& release, const Probe& debug) {
             // Set to 99 before loading; 7 is the default of a newly made Inner, so the old record
             // was dropped.
             EXPECT_EQ(release.Nested.A, 7);
             EXPECT_EQ(debug.Nested.A, 99);
         }},
        {"missing members keep their values in both", R"({})", true, true,
         [](const Probe& release, const Probe& debug) {
             EXPECT_EQ(release.Count, 3);
             EXPECT_EQ(debug.List, (std::vector<int>{1}));
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto file = Json::parse(testCase.file);
        Probe release;
        Probe debug;
        release.Nested.A = 99;  // what a reused record would keep
        debug.Nested.A = 99;
        if (testCase.releaseLoads) {
            EXPECT_NO_THROW(Release().Populate(file, release));
        } else {
            EXPECT_THROW(Release().Populate(file, release), SavegameJsonError);
        }
        if (testCase.debugLoads) {
            EXPECT_NO_THROW(Debug().Populate(file, debug));
        } else {
            EXPECT_THROW(Debug().Populate(file, debug), SavegameJsonError);
        }
        if (testCase.check) {
            testCase.check(release, debug);
        }
    }
}

struct Numbers {
    int Int = 0;
    std::uint32_t Unsigned = 0;
    std::int64_t Long = 0;
    double Real = 0.0;
    bool Flag = false;

    static constexpr auto Fields() {
        return std::tuple{Field("Int", &Numbers::Int), Field("Unsigned", &Numbers::Unsigned),
                          Field("Long", &Numbers::Long), Field("Real", &Numbers::Real),
                          Field("Flag", &Numbers::Flag)};
    }
};

TEST(SavegameJsonSerializerTest, ValuesThatDoNotFitTheirFieldAreErrorsNamingThePlace) {
    // The text in front of the colon is the path of the field, or (root) for the document itself.
    // The whole numbers sit one step outside the range: 2147483648 is one more than the largest
    // int and -1 is one less than the smallest unsigned value. Nothing is converted to fit, so
    // "12" is no number and 1 is no bool.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"Int":1.5})", "Int: expected a whole number, got a fraction"},
        {R"({"Int":2147483648})", "Int: the number 2147483648 is out of range for this field"},
        {R"({"Unsigned":-1})", "Unsigned: the number -1 is out of range for this field"},
        {R"({"Long":"12"})", "Long: expected a whole number, got string"},
        {R"({"Real":true})", "Real: expected a number, got boolean"},
        {R"({"Flag":1})", "Flag: expected true or false, got number"},
        {R"([])", "(root): expected an object, got array"},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        // A try block instead of EXPECT_THROW, because the message is compared too.
        try {
            (void)Release().Deserialize<Numbers>(Json::parse(file));
            ADD_FAILURE() << "loaded";
        } catch (const SavegameJsonError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    // The limits themselves have to load, and a whole number is accepted for a double field
    // although a fraction is refused for an int.
    const auto extremes = Release().Deserialize<Numbers>(
        Json::parse(R"({"Int":-2147483648,"Unsigned":4294967295,"Long":-9223372036854775808,"Real":1})"));
    EXPECT_EQ(extremes.Int, std::numeric_limits<int>::min());
    EXPECT_EQ(extremes.Unsigned, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(extremes.Long, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(extremes.Real, 1.0);
}

TEST(SavegameJsonSerializerTest, NonFiniteNumbersAreNeverWritten) {
    // JSON has no form for these values, and the library's dump() would turn them into null, so
    // the error has to come while the document is built.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        Numbers numbers;
        numbers.Real = bad;
        EXPECT_THROW(Release().Serialize(numbers), SavegameJsonError);
        EXPECT_THROW(Debug().Serialize(numbers), SavegameJsonError);
    }
    struct Holder {
        // Just the y of the second point is bad, so the message has to give the index, counted
        // from zero, and the component: Points[1] and "y".
        std::vector<platform::core::Vector3> Points{{1, 2, 3}, {0, std::nanf(""), 0}};
        static constexpr auto Fields() { return std::tuple{Field("Points", &Holder::Points)}; }
    };
    try {
        (void)Release().Serialize(Holder{});
        ADD_FAILURE() << "written";
    } catch (const SavegameJsonError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Points[1]: refusing to write the non-finite vector component \"y\"");
    }
}

struct Vectors {
    Vector2Int Cell;
    platform::core::Vector2 Flat;
    platform::core::Vector3 Point;
    platform::time::DateTime When;

    static constexpr auto Fields() {
        return std::tuple{Field("Cell", &Vectors::Cell), Field("Flat", &Vectors::Flat),
                          Field("Point", &Vectors::Point), Field("When", &Vectors::When)};
    }
};

TEST(SavegameJsonSerializerTest, VectorsAndDatesRoundTrip) {
    Vectors vectors;
    vectors.Cell = {3, -1};
    // These fractions are exact in binary, so the float values print as short decimals.
    vectors.Flat = {0.5f, -2.0f};
    vectors.Point = {1.0f, 2.0f, 3.25f};
    vectors.When = platform::time::DateTime(2024, 3, 5, 14, 7, 9, 123, platform::time::DateTimeKind::Utc);
    const auto json = Release().Serialize(vectors);
    EXPECT_EQ(json.dump(),
              R"({"Cell":{"x":3,"y":-1},"Flat":{"x":0.5,"y":-2.0},"Point":{"x":1.0,"y":2.0,"z":3.25},)"
              R"("When":"2024-03-05T14:07:09.123Z"})");
    // Written by release and read by debug: the two settings share one format for these values.
    const auto back = Debug().Deserialize<Vectors>(json);
    EXPECT_EQ(back.Cell, vectors.Cell);
    EXPECT_EQ(back.Flat, vectors.Flat);
    EXPECT_EQ(back.Point, vectors.Point);
    EXPECT_EQ(back.When, vectors.When);
    // Asked for separately, so the test does not lean on equality taking the kind into account.
    EXPECT_EQ(back.When.Kind(), platform::time::DateTimeKind::Utc);

    EXPECT_EQ(Debug().Deserialize<Vectors>(Json::parse(R"({"Cell":null})")).Cell, (Vector2Int{0, 0}));
    // Half a vector is an error, unlike a missing member of a record, which keeps its value.
    EXPECT_THROW(Release().Deserialize<Vectors>(Json::parse(R"({"Cell":{"x":1}})")), SavegameJsonError);
    EXPECT_THROW(Release().Deserialize<Vectors>(Json::parse(R"({"When":"yesterday"})")), SavegameJsonError);
    // A date without a zone is UTC.
    EXPECT_EQ(Release().Deserialize<Vectors>(Json::parse(R"({"When":"0001-01-01T00:00:00"})")).When.Kind(),
              platform::time::DateTimeKind::Utc);
}

}  // namespace
}  // namespace corvalla::shell::savegame::json
