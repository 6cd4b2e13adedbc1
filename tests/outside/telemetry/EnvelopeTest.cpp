/*
 * Checks the data that surrounds a telemetry event: its JSON envelope, the values kept on disk
 * between runs, and the replies that name an endpoint or a country. The envelope is tested by
 * writing it, reading it back and then breaking single fields. The preference tests share a
 * fixture that works on a real file, so that a second store over it can play a restart. The two
 * reply parsers are driven by tables, in which each row pairs a reply with its expected outcome.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "outside/telemetry/EndpointModel.h"
#include "outside/telemetry/EventDto.h"
#include "outside/telemetry/IpStackGeoClient.h"
#include "outside/telemetry/TelemetryPreferences.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/engine/PreferenceStore.h"

namespace corvalla::outside::telemetry {
namespace {

namespace fs = std::filesystem;
using platform::time::DateTime;
using platform::time::DateTimeKind;
using Json = nlohmann::ordered_json;

TEST(EventDtoTest, AnEnvelopeReadsBackAsItWasWrittenWithUtcDatesAndNulls) {
    EventDto dto("SessionStart", DateTime(2025, 3, 5, 14, 30, 0, 250, DateTimeKind::Utc), Json::object(), 7);
    dto.InstallationClientTimeUtc = DateTime(2024, 12, 31, 23, 0, 0, DateTimeKind::Utc);
    dto.OrganicAttribution = false;
    const Json json = dto.ToJson();
    // Trailing zeros of the fraction are dropped, so 250 ms is written as .25.
    EXPECT_EQ(json["CurrentClientTimeUtc"], "2025-03-05T14:30:00.25Z");
    // The send time was not set, and a default date is written as the first instant of year 1, not
    // as null.
    EXPECT_EQ(json["SentEventTimeUtc"], "0001-01-01T00:00:00Z");
    EXPECT_TRUE(json["Progress"].is_null());
    EXPECT_EQ(json["GooglePlayId"], "");
    // Comparing the serialized text covers all written fields at once, and their order too, since
    // the JSON type keeps insertion order.
    EXPECT_EQ(EventDto::FromJson(json).Serialize(), dto.Serialize());
    EXPECT_NE(EventDto::NewEventId(), dto.EventId);
    // In the 8-4-4-4-12 form of the id, index 14 is the first character of the third group, which
    // holds the version.
    EXPECT_EQ(dto.EventId[14], '4') << "a random (version 4) id";

    Json broken = json;
    broken.erase("SequenceNumber");
    EXPECT_ANY_THROW(EventDto::FromJson(broken));
    // Starts again from the intact envelope, so that the unreadable date is the only thing wrong
    // with it.
    broken = json;
    broken["CurrentClientTimeUtc"] = "yesterday";
    EXPECT_ANY_THROW(EventDto::FromJson(broken));
}

// JSON has no form for NaN or infinity, and the library writes them as null, so they have to be
// found before writing. The second payload hides one in an object inside an array, which takes a
// search through all levels.
TEST(EventDtoTest, APayloadWithANumberThatIsNotFiniteIsFound) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(EventDto::HasNonFiniteNumber(Json{{"Amount", nan}}));
    EXPECT_TRUE(EventDto::HasNonFiniteNumber(Json{{"List", {1, Json{{"x", -inf}}}}}));
    EXPECT_FALSE(EventDto::HasNonFiniteNumber(Json{{"Amount", 1.5}, {"Name", "x"}, {"Days", 3}}));
}

// Gives each test a clean preference file, removed before and after it, with the process id in its
// name so that parallel runs do not meet. Each call of Store opens a new store over that same
// file.
class TelemetryPreferencesTest : public ::testing::Test {
protected:
    TelemetryPreferencesTest() {
        file =
            fs::temp_directory_path() / ("corvalla-telemetry-prefs-" + std::to_string(::getpid()) + ".json");
        fs::remove(file);
    }
    ~TelemetryPreferencesTest() override { fs::remove(file); }
    std::shared_ptr<platform::engine::PreferenceStore> Store() {
        return std::make_shared<platform::engine::PreferenceStore>(file, log);
    }

    fs::path file;
    std::shared_ptr<platform::engine::MemoryLogSink> log =
        std::make_shared<platform::engine::MemoryLogSink>();
};

// The first object is still alive when the second one reads the file, so the 2 can only come from
// a write made at the advance itself, not from one made at destruction. Reading the stored number
// does not use it up: the next number handed out is still 2.
TEST_F(TelemetryPreferencesTest, TheSequenceCounterIsOnDiskAtEachAdvance) {
    TelemetryPreferences preferences(Store());
    EXPECT_EQ(preferences.NextSequenceNumber(), 0);
    EXPECT_EQ(preferences.NextSequenceNumber(), 1);
    // A crash now loses nothing: a new process reads 2.
    TelemetryPreferences afterCrash(Store());
    EXPECT_EQ(afterCrash.StoredSequenceNumber(), 2);
    EXPECT_EQ(afterCrash.NextSequenceNumber(), 2);
}

TEST_F(TelemetryPreferencesTest, TheInstallationTimeIsAnIsoTextInUtcAndNothingDeletesIt) {
    auto store = Store();
    TelemetryPreferences preferences(store);
    EXPECT_FALSE(preferences.InstallationTime().has_value());
    const DateTime time(2025, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    preferences.SetInstallationTime(time);
    // This form has seven fraction digits even when they are all zero, unlike the dates in the
    // envelope.
    EXPECT_EQ(store->GetString("DataPlatform.Installation.Time"), "2025-01-02T03:04:05.0000000Z");
    EXPECT_EQ(preferences.InstallationTime(), time);
    // Such a text could mean 2 January or 1 February, so it reads as no value instead of being
    // guessed.
    store->SetString("DataPlatform.Installation.Time", "02/01/2025 03:04");
    EXPECT_FALSE(preferences.InstallationTime().has_value()) << "a text in a local format is no date";
    // Setting no value removes the key; it does not store an empty text.
    preferences.SetInstallationTime(std::nullopt);
    EXPECT_FALSE(store->HasKey("DataPlatform.Installation.Time"));
}

TEST(EndpointModelTest, OnlyASecureAddressWithAHostAndACleanTokenIsAnEndpoint) {
    // Fills in a complete reply, so that a refused row built with it differs from a valid one in a
    // single field.
    const auto reply = [](const std::string& url, const std::string& token, const std::string& until) {
        return Json{{"HttpVerb", "POST"},
                    {"Url", url},
                    {"ContentType", "x"},
                    {"Authorization", token},
                    {"ValidUntilUtc", until}}
            .dump();
    };
    const std::string until = "2025-01-01T02:00:00Z";
    struct Case {
        const char* name;
        std::string reply;
        bool valid;
    };
    // The token goes with an Authorization field, where a line break would end the header line and
    // begin another one. A reply that is no JSON object must give an empty result too, not an
    // exception.
    const Case cases[] = {
        {"sound", reply("https://hub.example.net/ns/", "SharedAccessSignature sig=a", until), true},
        {"with a port", reply("https://127.0.0.1:8443/hub", "t", until), true},
        {"plain http", reply("http://hub.example.net", "t", until), false},
        {"no host", reply("https:///hub", "t", until), false},
        {"credentials", reply("https://user:pw@hub.example.net", "t", until), false},
        {"a query", reply("https://hub.example.net/?x=1", "t", until), false},
        {"token with a line break", reply("https://hub.example.net", "t\r\nX-Evil: 1", until), false},
        {"empty token", reply("https://hub.example.net", "", until), false},
        {"no date", reply("https://hub.example.net", "t", "soon"), false},
        {"not JSON", "<html>", false},
        {"an array", "[1]", false},
    };
    for (const Case& c : cases) {
        const auto endpoint = EndpointModel::Parse(c.reply);
        EXPECT_EQ(endpoint.has_value(), c.valid) << c.name;
    }
    // Reads the first row by its index, so that row must stay first and valid: its URL ends in
    // "/ns/" and comes back as "/ns".
    EXPECT_EQ(EndpointModel::Parse(cases[0].reply)->Url, "https://hub.example.net/ns") << "no trailing slash";
}

TEST(IpStackGeoClientTest, TheCountryIsTwoLettersOrXxAndAReportedFailureIsNoCountry) {
    using Kind = IpStackGeoClient::ReplyKind;
    struct Case {
        const char* reply;
        Kind kind;
        const char* country;
    };
    // A readable object without a usable code still counts as a country reply, with "XX" as the
    // country. An error object makes it a failure even without a "success" field, as the row with
    // code 104 shows. Lower case is accepted and raised, so "fr" gives "FR".
    const Case cases[] = {
        {R"({"ip":"192.0.2.1","country_code":"DE"})", Kind::Country, "DE"},
        {R"({"country_code":"fr"})", Kind::Country, "FR"},
        {R"({})", Kind::Country, "XX"},
        {R"({"country_code":null})", Kind::Country, "XX"},
        {R"({"country_code":"DEU"})", Kind::Country, "XX"},
        {R"({"country_code":"\u00c4\u00d6"})", Kind::Country, "XX"},
        {R"({"country_code":"D1"})", Kind::Country, "XX"},
        {R"({"success":false,"error":{"code":101,"type":"invalid_access_key"}})", Kind::Failure, ""},
        {R"({"error":{"code":104}})", Kind::Failure, ""},
        {"<html>busy</html>", Kind::Unreadable, ""},
        {"", Kind::Unreadable, ""},
    };
    for (const Case& c : cases) {
        // Starts with a leftover value to prove that the parser overwrites it on every path, with
        // an empty text when there is no country.
        std::string country = "stale";
        EXPECT_EQ(IpStackGeoClient::ReadCountry(c.reply, country), c.kind) << c.reply;
        EXPECT_EQ(country, c.country) << c.reply;
    }
}

}  // namespace
}  // namespace corvalla::outside::telemetry
