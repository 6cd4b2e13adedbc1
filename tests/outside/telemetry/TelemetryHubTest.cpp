/*
 * Drives the telemetry framework end to end: events go in through a DataPlatformSdk, and the tests
 * compare what the loopback hub received, what the cache file and preferences hold and what the
 * two logs say. Network traffic takes real time, while back-off waits and event timestamps follow
 * the manual clock, which moves just where a test advances it. Work on the scheduler and the web
 * client is driven by PumpUntil and Settle, so a check on traffic comes after one of them. Replies
 * are scripted before the request that is to receive them, and connectivity before Start where the
 * start itself must see it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "outside/support/FakeTelemetryMetadata.h"
#include "outside/support/LoopbackHub.h"
#include "outside/support/RecordingDataPlatformLogger.h"
#include "outside/telemetry/DataPlatformSdk.h"
#include "outside/telemetry/EndpointFetcher.h"
#include "outside/telemetry/EventCache.h"
#include "outside/telemetry/EventHubClient.h"
#include "outside/telemetry/MetadataModel.h"
#include "outside/telemetry/TelemetryPreferences.h"
#include "outside/telemetry/WebRequestClient.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/WebClient.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::outside::telemetry {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Hub = testing::LoopbackHub;
using Level = testing::RecordingDataPlatformLogger::Level;
using Json = nlohmann::ordered_json;

constexpr const char* kAccessKey = "geo-key-5Tq9";
constexpr const char* kTokenSecret = "tok-7Q2xZ";

// The telemetry framework against a loopback endpoint service, geolocation service and hub over
// TLS. Time is the manual scheduler's; the web client is pumped until what the test waits for
// has arrived.
class TelemetryHubTest : public ::testing::Test {
protected:
    TelemetryHubTest() {
        ::setenv("no_proxy", "127.0.0.1", 1);
        // The process id and the test's name keep tests that run at the same time out of each
        // other's files. Clearing the folder first removes what an earlier process with the same
        // id may have left.
        folder =
            fs::temp_directory_path() / ("corvalla-hub-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        hub = std::make_unique<Hub>(folder);
        config.IpStackAccessKey = kAccessKey;
        // The address comes from the running hub, so the hub has to be built before this line, and
        // a test that replaces the hub must set it again.
        config.GeolocationUrl = hub->Url("/geo");
        config.TimerToleranceSeconds = 1;
        config.MaximumRetryCount = 4;
        config.MetadataCheckIntervalSeconds = 30;
        // The two back-off limits and MaximumRetryCount enter the waits that the growing-waits
        // test checks to the millisecond; a change here shifts those bounds.
        config.DefaultRetryMinimumBackoffSeconds = 2;
        config.DefaultRetryMaximumBackoffSeconds = 62;
        config.EventCacheFileName = "events.jsonl";
        NewPreferences();
    }
    ~TelemetryHubTest() override {
        // The framework goes before the server it calls and the folder it writes to.
        sdk.reset();
        hub.reset();
        fs::remove_all(folder);
    }

    // Builds a store on the same path each time, so values pass from one store to the next through
    // the file alone. Restart relies on this to imitate a new process.
    void NewPreferences() {
        store = std::make_shared<platform::engine::PreferenceStore>(folder / "preferences.json", webLog);
        preferences = std::make_shared<TelemetryPreferences>(store);
    }

    // Reads config, sendTimeout, preferences and the hub's address as they are now, so a test
    // changes them before this call. The framework is given the addresses of config and online,
    // which therefore have to outlive it.
    void Start(bool trustHub = true) {
        auto requests = std::make_shared<WebRequestClient>(
            web, scheduler, trustHub ? hub->CertificateFile().string() : std::string());
        DataPlatformSdk::Platform machine{requests, scheduler, preferences, folder / "data", sendTimeout};
        sdk = std::make_unique<DataPlatformSdk>(hub->Url("/endpoint"), &config, &online, logger, client,
                                                device, nulls, attribution, nulls, nulls, nullptr, machine);
    }
    // A new process on the same data directory: the framework, its preferences read from disk.
    void Restart() {
        // The old framework must be gone before the new one opens the same cache file. The save
        // comes after that and before NewPreferences, so the new store reads the last values the
        // old one held. Scheduler, web client and logs carry on unchanged.
        sdk.reset();
        store->Save();
        NewPreferences();
        Start();
    }

    // Runs due timers and pumps the web client until done() or a generous deadline.
    bool PumpUntil(const std::function<bool()>& done) {
        // The deadline runs on the real clock because the manual one stands still here; without
        // it, a condition that is never met would hang the test.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            scheduler->PumpDue();
            web->Pump(5ms);
        }
        // Asks once more, so a condition met by the last pump still counts. The condition is
        // therefore called at least twice, which matters for callbacks that count or advance the
        // clock.
        return done();
    }
    // Until no request is in flight and the timers due now have run.
    void Settle() {
        // One poll without pending requests is not enough: a reply just handled may lead to
        // another request through a timer or a callback. Three quiet polls in a row give such
        // follow-ups two rounds of timers and pumping to show themselves, and a new request sets
        // the count back to 0. PumpUntil's result is dropped, so callers check what they need
        // themselves.
        int quiet = 0;
        PumpUntil([&] {
            quiet = web->PendingCount() == 0 ? quiet + 1 : 0;
            return quiet >= 3;
        });
    }
    // The endpoint is known and the metadata complete: the gate is open.
    bool Ready() const {
        // Both halves depend on a reply: the hub client needs an endpoint, the metadata needs the
        // country. Tests that script hub faults wait for this first, so that the publish leads
        // straight to a send.
        return sdk->HubClient()->Available().Value() && sdk->Metadata()->Complete().Value();
    }
    void Publish(const std::string& name, Json payload = Json::object()) { sdk->Publish(name, payload); }

    // Counts by the hub's answer, not by what the client made of it. An event whose accepted reply
    // came too late for the client is listed here and again when it is repeated.
    std::vector<Json> Delivered() const {
        std::vector<Json> events;
        for (const auto& request : hub->HubRequests()) {
            if (request.answeredStatus >= 200 && request.answeredStatus < 300) {
                events.push_back(Json::parse(request.body));
            }
        }
        return events;
    }
    // Counts each request that the hub recorded, including refused and dropped ones, so it can
    // exceed the size of Delivered().
    std::size_t HubCalls() const { return hub->HubRequests().size(); }

    std::vector<Json> Cached() const {
        std::vector<Json> events;
        // A missing file fails to open, the first getline then fails too, and the result is empty.
        // An empty result therefore does not tell a deleted cache file from an empty one; tests
        // that care ask fs::exists.
        std::ifstream file(folder / "data" / "events.jsonl");
        for (std::string line; std::getline(file, line);) {
            events.push_back(Json::parse(line));
        }
        return events;
    }

    // Every published event reached the hub; a repeat carries the same id, its sequence number
    // and a higher retry count; the sequence numbers run from 0 without a gap.
    void ExpectEachDelivered(std::size_t published) {
        // Copies are kept in the order in which the hub recorded them, which the check for rising
        // retry counts depends on.
        std::map<std::string, std::vector<Json>> byId;
        for (const Json& event : Delivered()) {
            byId[event["EventId"].get<std::string>()].push_back(event);
        }
        // The hub's record covers its whole life, so the caller passes the total since the hub and
        // the stored sequence number were last fresh, not the number published since the previous
        // check.
        EXPECT_EQ(byId.size(), published);
        std::set<std::int64_t> sequences;
        for (const auto& [id, copies] : byId) {
            sequences.insert(copies.front()["SequenceNumber"].get<std::int64_t>());
            for (std::size_t i = 1; i < copies.size(); ++i) {
                EXPECT_EQ(copies[i]["SequenceNumber"], copies[0]["SequenceNumber"]) << id;
                EXPECT_GT(copies[i]["AmountOfSentRetries"].get<int>(),
                          copies[i - 1]["AmountOfSentRetries"].get<int>())
                    << "a repeat of " << id << " without a raised retry count";
            }
        }
        // Comparing sets finds gaps and shared numbers alike. With 3 events the expected set is
        // {0, 1, 2}; numbers 0, 1, 1 would collapse to {0, 1} and fail, as would 0, 1, 3.
        std::set<std::int64_t> expected;
        for (std::size_t i = 0; i < published; ++i) {
            expected.insert(static_cast<std::int64_t>(i));
        }
        EXPECT_EQ(sequences, expected);
    }

    // Neither the hub's token nor the access key in any log line or file the game wrote.
    void ExpectNoSecretAnywhere() {
        for (const char* secret : {kTokenSecret, kAccessKey}) {
            EXPECT_FALSE(logger->Mentions(secret)) << secret;
            EXPECT_EQ(webLog->Text().find(secret), std::string::npos) << secret;
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                // The .pem files belong to the test server's TLS setup, not to what the framework
                // writes. Every other regular file under the folder is read, including the
                // preferences, the cache and its backup.
                if (!entry.is_regular_file() || entry.path().extension() == ".pem") {
                    continue;
                }
                // Read as raw bytes and searched whole, so a secret is found whatever the file's
                // format or line breaks.
                std::ifstream file(entry.path(), std::ios::binary);
                const std::string content((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
                EXPECT_EQ(content.find(secret), std::string::npos) << secret << " in " << entry.path();
            }
        }
    }

    fs::path folder;
    std::unique_ptr<Hub> hub;
    DataPlatformConfig config;
    std::chrono::milliseconds sendTimeout{60000};
    std::shared_ptr<platform::rx::ManualScheduler> scheduler =
        std::make_shared<platform::rx::ManualScheduler>();
    std::shared_ptr<platform::engine::MemoryLogSink> webLog =
        std::make_shared<platform::engine::MemoryLogSink>();
    std::shared_ptr<platform::engine::WebClient> web = std::make_shared<platform::engine::WebClient>(webLog);
    std::shared_ptr<platform::engine::PreferenceStore> store;
    std::shared_ptr<TelemetryPreferences> preferences;
    // Start hands out the address of this property, so SetValue reaches a running framework, and
    // one that Restart builds later sees the same state.
    platform::rx::ReactiveProperty<bool> online{true};
    std::shared_ptr<testing::RecordingDataPlatformLogger> logger =
        std::make_shared<testing::RecordingDataPlatformLogger>();
    std::shared_ptr<testing::FakeClientMetadata> client = std::make_shared<testing::FakeClientMetadata>();
    std::shared_ptr<testing::FakeDeviceMetadata> device = std::make_shared<testing::FakeDeviceMetadata>();
    std::shared_ptr<testing::FakeAttributionMetadata> attribution =
        std::make_shared<testing::FakeAttributionMetadata>();
    std::shared_ptr<testing::NullProgressMetadata> nulls = std::make_shared<testing::NullProgressMetadata>();
    // Declared last and so destroyed first, before the config and the connectivity property that
    // it points to.
    std::unique_ptr<DataPlatformSdk> sdk;
};

TEST_F(TelemetryHubTest, AnEventReachesTheHubOnceInTheExactWireFormat) {
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Ready(); }));
    EXPECT_EQ(hub->EndpointRequests().size(), 1u) << "the start's two checks share one request";
    Publish("SessionStart");
    ASSERT_TRUE(PumpUntil([this] { return !Delivered().empty(); }));
    // Gives a second, unwanted send of the same event time to arrive before the requests are
    // counted.
    Settle();

    const auto requests = hub->HubRequests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& post = requests[0];
    EXPECT_EQ(post.path, "/hub/messages");
    EXPECT_EQ(post.params,
              (std::multimap<std::string, std::string>{{"api-version", "2014-01"}, {"timeout", "60"}}));
    EXPECT_EQ(post.headers.find("Authorization")->second, Hub::Token);
    EXPECT_EQ(post.headers.find("Content-Type")->second, "application/json;type=entry;charset=utf-8");

    const Json event = Json::parse(post.body);
    // The order of the keys is part of the format. ordered_json keeps them as they stood in the
    // body, where plain nlohmann::json would sort them by name and hide a change of order.
    std::vector<std::string> keys;
    for (const auto& item : event.items()) {
        keys.push_back(item.key());
    }
    EXPECT_THAT(
        keys,
        ::testing::ElementsAre(
            "EventId", "EventVersion", "EventName", "AppVersionCurrent", "BundleIdentifier", "CountryCode",
            "DeviceLanguage", "DeviceModel", "DeviceResolution", "DeviceId", "PlayFabId", "SavegameId",
            "GooglePlayId", "AppleGameCenterId", "FacebookId", "OperatingSystem", "OperatingSystemVersion",
            "RamSizeMegabytes", "AppId", "CurrentClientTimeUtc", "OrganicAttribution", "SequenceNumber",
            "AppVersionAtInstall", "InstallationClientTimeUtc", "BuildHash", "OnWifi", "Payload",
            "AttributionId", "MobileAdvertiserId", "Progress", "ABTestMetadata", "TechnicalHealth",
            "SentEventTimeUtc", "HasNetworkConnectivity", "AmountOfSentRetries"));
    // 36 characters is the length of a GUID in text form: 32 hex digits and 4 hyphens.
    EXPECT_EQ(event["EventId"].get<std::string>().size(), 36u);
    EXPECT_EQ(event["EventVersion"], 3);
    EXPECT_EQ(event["EventName"], "SessionStart");
    EXPECT_EQ(event["CountryCode"], "DE");
    EXPECT_EQ(event["SequenceNumber"], 0);
    // All three times are equal because nothing in this test advances the manual clock between
    // start, publish and send.
    EXPECT_EQ(event["CurrentClientTimeUtc"], "2025-01-01T00:00:00Z");
    EXPECT_EQ(event["InstallationClientTimeUtc"], "2025-01-01T00:00:00Z");
    EXPECT_EQ(event["SentEventTimeUtc"], "2025-01-01T00:00:00Z");
    EXPECT_EQ(event["AppVersionAtInstall"], "1.4.2");
    EXPECT_EQ(event["Payload"], Json::object());
    EXPECT_TRUE(event["Progress"].is_null());
    EXPECT_EQ(event["AmountOfSentRetries"], 0);
    EXPECT_EQ(event["HasNetworkConnectivity"], true);

    const auto geo = hub->GeoRequests();
    ASSERT_EQ(geo.size(), 1u);
    EXPECT_EQ(geo[0].params.find("access_key")->second, kAccessKey);
    EXPECT_FALSE(fs::exists(folder / "data" / "events.jsonl")) << "the cache empties once all is delivered";
    // The stored number is the next one to hand out: the event took 0, so 1 is left.
    EXPECT_EQ(preferences->StoredSequenceNumber(), 1);
    ExpectNoSecretAnywhere();
}

// Each fault of the hub fails the first send; the event stays cached with one retry counted and
// reaches the hub with the next opportunity, as does the next event.
TEST_F(TelemetryHubTest, AFailedSendKeepsTheEventCachedUntilItIsDelivered) {
    // The first entry in faults also tells the loop what to expect: a status of 401 or 403 means a
    // new endpoint, and hold means that the hub sees the event twice.
    struct Case {
        const char* name;
        std::vector<Hub::Reply> faults;
        std::chrono::milliseconds sendTimeout;
    };
    // An error status or a time-out ends the send after one request. A dropped connection is tried
    // again inside the same send, so with MaximumRetryCount at 4 it takes four drops to make one
    // send fail; after three, the fourth attempt would deliver the event with no retry counted.
    const Case cases[] = {
        {"server error", {{500, "busy"}}, 60s},
        {"refused token", {{401, ""}}, 60s},
        {"forbidden", {{403, ""}}, 60s},
        {"time-out", {{201, "", false, true}}, 1s},
        {"dropped four times", {Hub::Reply{0, "", true}, {0, "", true}, {0, "", true}, {0, "", true}}, 60s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk.reset();
        // The new hub is built before the old one is destroyed, so its address can differ and
        // GeolocationUrl has to follow. Its request lists start out empty, which the counts below
        // rely on.
        hub = std::make_unique<Hub>(folder);
        config.GeolocationUrl = hub->Url("/geo");
        fs::remove_all(folder / "data");
        fs::create_directories(folder / "data");
        // Forgets the stored sequence number, so each case counts from 0 again as
        // ExpectEachDelivered requires.
        store->DeleteAll();
        logger->entries.clear();
        sendTimeout = c.sendTimeout;
        Start();
        ASSERT_TRUE(PumpUntil([this] { return Ready(); }));
        const std::size_t endpointsBefore = hub->EndpointRequests().size();
        hub->ScriptHub(c.faults);

        Publish("SessionStart");
        // Network failures wait between attempts: let the scheduler run those waits.
        ASSERT_TRUE(PumpUntil([&] {
            scheduler->AdvanceScaled(1s);
            // The raised count in the cache file marks the end of the failed send. The emptiness
            // check comes first because the file may not exist yet when this is asked.
            return !Cached().empty() && Cached()[0]["AmountOfSentRetries"] == 1;
        }));
        // For the four drops this shows that all attempts belong to one send: four requests, yet
        // one retry in the cache.
        EXPECT_EQ(HubCalls(), c.faults.size());
        // Lets the reply held in the time-out case go; in the other cases nothing is held.
        hub->Release();
        Settle();

        const bool refused = c.faults[0].status == 401 || c.faults[0].status == 403;
        if (refused) {
            // The refused endpoint is dropped, a new one fetched, and the gate's reopening sends.
            EXPECT_EQ(hub->EndpointRequests().size(), endpointsBefore + 1);
            ASSERT_TRUE(PumpUntil([this] { return Delivered().size() == 1; }));
        }
        // Where the endpoint was kept, this publish is the next opportunity that also carries the
        // cached event. Where it was refused, the first event has already arrived by now.
        Publish("IngameDayPassed", Json{{"Days", 3}});
        ASSERT_TRUE(PumpUntil([this] { return !fs::exists(folder / "data" / "events.jsonl"); }));
        Settle();
        ExpectEachDelivered(2);
        for (const Json& event : Delivered()) {
            if (event["SequenceNumber"] == 0 && c.faults[0].hold) {
                continue;  // the held reply reached the hub first with no retry counted
            }
            // The first event, number 0, failed once and arrives with 1; the second never failed
            // and arrives with 0.
            EXPECT_EQ(event["AmountOfSentRetries"], event["SequenceNumber"] == 0 ? 1 : 0);
        }
        ExpectNoSecretAnywhere();
    }
}

TEST_F(TelemetryHubTest, ANetworkFailureIsRetriedInsideTheSendAfterGrowingWaits) {
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Ready(); }));
    hub->ScriptHub({Hub::Reply{0, "", true}, Hub::Reply{0, "", true}});

    Publish("SessionStart");
    // The client must have noticed the drop before the clock moves, since the wait is counted from
    // there. Advancing too early would shift the bounds checked below.
    ASSERT_TRUE(PumpUntil([this] { return HubCalls() == 1 && web->PendingCount() == 0; }));
    // min 2 s + ln(60)/ln(4) ^ n seconds: 4.953 s, then 10.722 s.
    for (const auto& [wait, callsAfter] :
         std::vector<std::pair<std::chrono::milliseconds, std::size_t>>{{4952ms, 1}, {1ms, 2}}) {
        // At 4952 ms the retry is still one millisecond away and the count stays at 1; the next
        // millisecond brings the second request. In the formula, 60 matches the back-off limits,
        // 62 - 2, and 4 matches MaximumRetryCount: 2.953 + 2 = 4.953, then 2.953 squared, 8.722, +
        // 2 = 10.722.
        scheduler->AdvanceScaled(wait);
        Settle();
        EXPECT_EQ(HubCalls(), callsAfter);
    }
    scheduler->AdvanceScaled(10721ms);
    Settle();
    EXPECT_EQ(HubCalls(), 2u);
    scheduler->AdvanceScaled(1ms);
    // Both scripted drops are used up, so the third request gets the hub's normal answer.
    ASSERT_TRUE(PumpUntil([this] { return Delivered().size() == 1; }));
    EXPECT_EQ(Delivered()[0]["AmountOfSentRetries"], 0) << "retries inside one send count as one send";
    Settle();
    EXPECT_FALSE(fs::exists(folder / "data" / "events.jsonl"));
}

TEST_F(TelemetryHubTest, EventsPublishedWhileAReplyIsSlowAreSentOnceEach) {
    Start();
    ASSERT_TRUE(PumpUntil([this] { return Ready(); }));
    hub->ScriptHub({{201, "", false, true}});
    Publish("SessionStart");
    // Publishing goes on once the hub really holds the first request, so the three later events
    // are certain to overlap with it.
    ASSERT_TRUE(PumpUntil([this] { return hub->Holding() == 1; }));
    for (int day = 1; day <= 3; ++day) {
        Publish("IngameDayPassed", Json{{"Days", day}});
    }
    ASSERT_TRUE(PumpUntil([this] { return Delivered().size() == 3; }));
    hub->Release();
    ASSERT_TRUE(PumpUntil([this] { return Delivered().size() == 4; }));
    Settle();
    // Four requests for four events: the one still waiting for its reply was not sent again along
    // with the later ones.
    EXPECT_EQ(HubCalls(), 4u);
    ExpectEachDelivered(4);
    EXPECT_FALSE(fs::exists(folder / "data" / "events.jsonl"));
}

TEST_F(TelemetryHubTest, OfflineEventsWaitInTheCacheAndGoWhenOnline) {
    online.SetValue(false);
    Start();
    Settle();
    Publish("SessionStart");
    Publish("IngameDayPassed", Json{{"Days", 1}});
    Settle();
    EXPECT_EQ(HubCalls(), 0u);
    EXPECT_EQ(Cached().size(), 2u);
    EXPECT_FALSE(sdk->HubClient()->Available().Value());

    online.SetValue(true);
    // The clock is not advanced, so going online must itself set off the endpoint request and the
    // sending, without waiting for the next timed check.
    ASSERT_TRUE(PumpUntil([this] { return Delivered().size() == 2; }));
    Settle();
    ExpectEachDelivered(2);
    for (const Json& event : Delivered()) {
        // Connectivity is recorded when the event is published and kept in the cache; it is not
        // refreshed at the time of sending.
        EXPECT_EQ(event["HasNetworkConnectivity"], false) << "published while offline";
    }

    // This time the endpoint and the country are already known, so connectivity alone holds the
    // event back.
    online.SetValue(false);
    Publish("IngameDayPassed", Json{{"Days", 2}});
    Settle();
    EXPECT_EQ(Delivered().size(), 2u);
    online.SetValue(true);
    ASSERT_TRUE(PumpUntil([this] { return Delivered().size() == 3; }));
    ExpectEachDelivered(3);
}

TEST_F(TelemetryHubTest, ARestartOnTheSameDataDirectorySendsTheCachedEventsWithContiguousNumbers) {
    online.SetValue(false);
    Start();
    Settle();
    for (int day = 0; day < 3; ++day) {
        Publish("IngameDayPassed", Json{{"Days", day}});
    }
    Settle();
    ASSERT_EQ(Cached().size(), 3u);

    // Nothing is pumped between here and Restart, so the cached events are left for the new
    // framework to send.
    online.SetValue(true);
    hub->ScriptEndpoint({{500, ""}});  // the new start's first check finds no endpoint
    Restart();
    Publish("SessionStart");
    Settle();
    EXPECT_EQ(HubCalls(), 0u);
    scheduler->AdvanceScaled(30min);  // the next check
    ASSERT_TRUE(PumpUntil([this] { return Delivered().size() == 4; }));
    Settle();
    // The cached events hold 0 to 2, and SessionStart, published after the restart, must continue
    // with 3. A counter that was not read back from the preferences would give it 0 again and fail
    // here.
    ExpectEachDelivered(4);
    EXPECT_EQ(hub->GeoRequests().size(), 1u) << "the stored country is not looked up again";
    EXPECT_EQ(preferences->StoredSequenceNumber(), 4);
}

// A reply that cannot be read costs only that reply: the endpoint and country stay unknown (and
// nothing is sent), a hub answer is not inspected. The replies are logged by their length only.
TEST_F(TelemetryHubTest, MalformedRepliesOfEachServiceAreSurvived) {
    // An event ends up either delivered or still cached, so one flag decides both counts. The text
    // and level must match a single log entry kind for the case; the last case expects an ordinary
    // Debug line, as there is nothing to complain about.
    struct Case {
        const char* name;
        std::function<void(Hub&)> script;
        bool delivered;
        Level logged;
        const char* line;
    };
    // Well formed and valid for two hours past the clock's start, so the plain http address is the
    // one thing that can make it unacceptable.
    const std::string endpointWithHttp =
        R"({"Url":"http://127.0.0.1:1/hub","Authorization":"x","ValidUntilUtc":"2025-01-01T02:00:00Z"})";
    const Case cases[] = {
        {"endpoint not JSON",
         [](Hub& h) {
             // The broken body contains the token's text on purpose: a log line that quoted the
             // reply, or a parser message with an excerpt of it, would fail
             // ExpectNoSecretAnywhere.
             h.ScriptEndpoint({{200, "{\"Url\": tok-7Q2xZ"}});
         },
         false, Level::Error, "bytes)"},
        {"endpoint with a plain address",
         [&](Hub& h) {
             h.ScriptEndpoint({{200, endpointWithHttp}});
         },
         false, Level::Error, "bytes)"},
        {"geolocation not JSON",
         [](Hub& h) {
             h.ScriptGeo({{200, "<html>192.0.2.7</html>"}});
         },
         false, Level::Critical, "deserializing ipstack result"},
        {"geolocation failure",
         [](Hub& h) {
             h.ScriptGeo({{200, R"({"success":false,"error":{"code":101}})"}});
         },
         false, Level::Error, "contacting ipstack"},
        {"hub answer not JSON",
         [](Hub& h) {
             h.ScriptHub({{201, "<<not json>>"}});
         },
         true, Level::Debug, "Caching"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk.reset();
        hub = std::make_unique<Hub>(folder);
        config.GeolocationUrl = hub->Url("/geo");
        store->DeleteAll();
        fs::remove_all(folder / "data");
        fs::create_directories(folder / "data");
        logger->entries.clear();
        // The script has to be in place before Start, because the start's first checks already use
        // up the replies.
        c.script(*hub);
        Start();
        Settle();
        Publish("SessionStart");
        Settle();
        EXPECT_EQ(Delivered().size(), c.delivered ? 1u : 0u);
        EXPECT_EQ(Cached().size(), c.delivered ? 0u : 1u);
        EXPECT_TRUE(logger->Contains(c.line, c.logged));
        EXPECT_FALSE(logger->Mentions("192.0.2.7")) << "the player's address is never logged";
        ExpectNoSecretAnywhere();
    }
}

TEST_F(TelemetryHubTest, APayloadWithANumberThatIsNotFiniteIsRefusedWithoutUsingASequenceNumber) {
    online.SetValue(false);
    Start();
    // JSON has no way to write infinity, and nlohmann would write null in its place, so the amount
    // would be lost without notice if the event were accepted.
    Publish("EconomyTransaction", Json{{"Amount", std::numeric_limits<double>::infinity()}});
    EXPECT_FALSE(fs::exists(folder / "data" / "events.jsonl"));
    EXPECT_TRUE(logger->Contains("not finite", Level::Error));
    Publish("SessionStart");
    // Nothing has been pumped since the publish: the event is in the cache file by the time
    // Publish returns. Its number 0 shows that the refused event left no gap.
    ASSERT_EQ(Cached().size(), 1u);
    EXPECT_EQ(Cached()[0]["SequenceNumber"], 0);
}

TEST_F(TelemetryHubTest, AHubWhoseCertificateIsNotTrustedGetsNothing) {
    Start(/*trustHub=*/false);
    Settle();
    Publish("SessionStart");
    Settle();
    EXPECT_EQ(HubCalls(), 0u);
    // The endpoint request is refused over the same certificate, so the framework never learns
    // where the hub is and the event stays in the cache.
    EXPECT_EQ(sdk->Fetcher()->Endpoint().Value(), nullptr);
    EXPECT_EQ(Cached().size(), 1u);
    EXPECT_NE(webLog->Text().find("https://127.0.0.1:"), std::string::npos) << webLog->Text();
}

TEST_F(TelemetryHubTest, TheCacheFileIsTheOwnersOnlyAndBacksUpEachRewrite) {
    online.SetValue(false);
    Start();
    Publish("SessionStart");
    Publish("IngameDayPassed", Json{{"Days", 1}});
    struct stat status {};
    ASSERT_EQ(::stat((folder / "data" / "events.jsonl").c_str(), &status), 0);
    // The mask drops the file type bits from st_mode; 0600 leaves reading and writing to the owner
    // and nothing to group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((folder / "data" / "events.jsonl_bkp").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    std::ifstream backup(folder / "data" / "events.jsonl_bkp");
    std::string line;
    std::size_t lines = 0;
    // The second publish rewrote a file that held one event, so the cache now has two lines and
    // the backup one.
    while (std::getline(backup, line)) {
        ++lines;
    }
    EXPECT_EQ(lines, 1u) << "the backup holds the file as it was before the last rewrite";
}

}  // namespace
}  // namespace corvalla::outside::telemetry
