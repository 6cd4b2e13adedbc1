/*
 * Drives the crash reporting, attribution, advertising id and social services against fakes that
 * answer only when the test tells them to. A test builds a service over a fake, which keeps the
 * callbacks or the listener handed to it; the test then calls these as the real SDK would and
 * checks what reached the preferences, the loggers, the clock or the fake itself. The shared
 * fixture supplies the disposer, the in-memory preferences and the recording logger. Order matters
 * throughout: a callback exists only after the constructor, Initialize() or Start() that registers
 * it has run.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/lifetime/Disposer.h"
#include "foundation/logging/Logger.h"
#include "outside/debug/DebugService.h"
#include "outside/sdk/AdvertiserIdentifierService.h"
#include "outside/sdk/AttributionCallbackReceiver.h"
#include "outside/sdk/AttributionSdkConfig.h"
#include "outside/sdk/AttributionSdkService.h"
#include "outside/sdk/CrashReportingSdkService.h"
#include "outside/sdk/SdkCrashReporter.h"
#include "outside/sdk/SocialSdkService.h"
#include "outside/secrets/SecretKeys.h"
#include "outside/secrets/Secrets.h"
#include "outside/support/FakeSdks.h"
#include "outside/support/MemoryPreferences.h"
#include "outside/support/RecordingLogger.h"
#include "platform/engine/EngineClock.h"

namespace corvalla::outside::sdk {
namespace {

using platform::sdks::CrashReportingDependencyStatus;

// Drops each line, so the game logger can be built without real output; what the crash tests look
// at is the reporter passed beside it.
class QuietSink final : public foundation::logging::ILogSink {
public:
    void Info(std::string_view) override {}
    void Error(std::string_view) override {}
};

// GoogleTest builds a new fixture for each test and each parameter, so preferences and recorded
// errors never carry over from one case to the next.
class OutsideSdkServicesTest : public ::testing::Test {
protected:
    std::shared_ptr<foundation::lifetime::Disposer> bag_ = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Project, "");
    std::shared_ptr<testing::MemoryPreferences> preferences_ = std::make_shared<testing::MemoryPreferences>();
    std::shared_ptr<testing::RecordingLogger> logger_ = std::make_shared<testing::RecordingLogger>();
};

// ---- crash reporting

struct CrashCase {
    // Becomes the last part of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    CrashReportingDependencyStatus status;
    bool consent;
    bool debug;
    // What Initialized() must hold after the answer. It also decides whether the service logs one
    // error or none, and whether game errors are forwarded.
    bool ready;
    // Empty means the service must not have touched the analytics switch, which is a different
    // result from switching it to false.
    std::optional<bool> analytics;
    // Empty means no app was chosen; "default" is what the fake records for UseDefaultApp(),
    // another text is the name given to UseNamedApp().
    std::optional<std::string> app;
};

class CrashReportingSdkServiceTest : public OutsideSdkServicesTest,
                                     public ::testing::WithParamInterface<CrashCase> {};

// The constructor leaves its callback in the fake, so the test can look at the service before the
// answer and again right after passing in the case's status.
TEST_P(CrashReportingSdkServiceTest, StartsAsTheDependencyCheckAnswers) {
    const CrashCase& c = GetParam();
    preferences_->consent = c.consent;
    auto sdk = std::make_shared<testing::FakeCrashReportingSdk>();
    // The reporter wraps the same fake as the service, so an error logged below travels from the
    // logger through the reporter into sdk->nonFatals.
    auto gameLogger = std::make_shared<foundation::logging::Logger>(std::make_shared<QuietSink>(),
                                                                    std::make_shared<SdkCrashReporter>(sdk));
    CrashReportingSdkService service(logger_, gameLogger, bag_, preferences_,
                                     std::make_shared<debug::DebugService>(c.debug), sdk);
    // ASSERT rather than EXPECT, because calling an empty std::function further down would throw
    // and hide the real failure.
    ASSERT_TRUE(sdk->pendingCheck);  // asked at construction
    EXPECT_FALSE(service.Initialized().Value());
    sdk->pendingCheck(c.status);

    EXPECT_EQ(service.Initialized().Value(), c.ready);
    EXPECT_EQ(sdk->analytics, c.analytics);
    EXPECT_EQ(sdk->app, c.app);
    EXPECT_EQ(logger_->errors.size(), c.ready ? 0U : 1U);
    // Errors reach the crash reporter exactly when it is ready, whatever the consent.
    gameLogger->Log(foundation::logging::LogLevel::Error, "Table refused", nullptr, "");
    // The fake joins message and exception text with a bar; no exception is passed here, so
    // nothing follows the bar.
    EXPECT_EQ(sdk->nonFatals,
              c.ready ? std::vector<std::string>{"Table refused|"} : std::vector<std::string>{});
}

// Consent changes only the analytics flag, and a debug build only the app name: with debug set,
// "Development" replaces "default" while analytics stays true. A missing dependency leaves both
// untouched even though consent was given.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrashReportingSdkServiceTest,
    ::testing::Values(CrashCase{"AvailableWithConsent", CrashReportingDependencyStatus::Available, true,
                                false, true, true, "default"},
                      CrashCase{"AvailableWithoutConsent", CrashReportingDependencyStatus::Available, false,
                                false, true, false, "default"},
                      CrashCase{"DebugBuildReportsApart", CrashReportingDependencyStatus::Available, true,
                                true, true, true, "Development"},
                      CrashCase{"Unavailable", CrashReportingDependencyStatus::UnavailableMissing, true,
                                false, false, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The fake still holds the callback after its service is gone, as a slow SDK would. Calling it
// must neither reach into the destroyed service nor choose an app.
TEST_F(OutsideSdkServicesTest, ACrashReportingAnswerAfterTheServiceWentIsIgnored) {
    auto sdk = std::make_shared<testing::FakeCrashReportingSdk>();
    auto gameLogger = std::make_shared<foundation::logging::Logger>(std::make_shared<QuietSink>());
    auto service = std::make_unique<CrashReportingSdkService>(
        logger_, gameLogger, bag_, preferences_, std::make_shared<debug::DebugService>(false), sdk);
    // The unique_ptr is the sole owner, so the destructor runs here, before the answer arrives.
    service.reset();
    sdk->pendingCheck(CrashReportingDependencyStatus::Available);
    EXPECT_FALSE(sdk->app);
}

// ---- attribution

class AttributionTest : public OutsideSdkServicesTest {
protected:
    // Call it once per test, before Sdk(). The receiver comes first because the service is built
    // around it, and Initialize() is what hands the listener to the fake.
    void Start(bool debug) {
        receiver_ = std::make_shared<AttributionCallbackReceiver>(sdk_);
        service_ = std::make_shared<AttributionSdkService>(
            std::make_shared<AttributionSdkConfig>(keys_), receiver_, preferences_, bag_,
            std::make_shared<debug::DebugService>(debug), sdk_);
        service_->Initialize();
    }
    // The listener as the SDK sees it. The shared pointer from lock() ends with this statement,
    // but the reference stays valid because receiver_ keeps the object alive. Before Start() there
    // is no listener to dereference.
    platform::sdks::IAttributionListener& Sdk() { return *sdk_->listener.lock(); }

    std::shared_ptr<secrets::Secrets> keys_ =
        std::make_shared<secrets::Secrets>(std::map<std::string, std::string, std::less<>>{
            {std::string(secrets::SecretKeys::KAttributionKey), "dev-key-1"}});
    std::shared_ptr<testing::FakeAttributionSdk> sdk_ = std::make_shared<testing::FakeAttributionSdk>();
    std::shared_ptr<AttributionCallbackReceiver> receiver_;
    std::shared_ptr<AttributionSdkService> service_;
};

TEST_F(AttributionTest, StartsTheSdkWithItsKeyAndDebugMode) {
    Start(true);
    EXPECT_EQ(sdk_->debug, true);
    EXPECT_EQ(sdk_->devKey, "dev-key-1");
    EXPECT_EQ(sdk_->storeAppId, "");
    EXPECT_TRUE(sdk_->started);
    // The SDK holds its listener weakly, so the raw pointers are compared to show that it got this
    // very receiver and not a wrapper.
    EXPECT_EQ(sdk_->listener.lock().get(), receiver_.get());
}

// All steps run against one service, so the stored status carries over. The first answer stores
// "Non-organic", the next four must leave it alone, and the last replaces it, which shows that
// both callbacks can write.
TEST_F(AttributionTest, StoresTheStatusOfEveryAnswerThatCarriesOne) {
    Start(false);
    struct Step {
        bool appOpen;
        std::string json;
        // The preference expected after this step, whether the step wrote it or an earlier one
        // did.
        std::optional<std::string> stored;
    };
    const std::vector<Step> steps = {
        {false, R"({"af_status": "Non-organic", "campaign": "winter", "media_source": "x"})", "Non-organic"},
        {true, R"({"campaign": "spring"})", "Non-organic"},     // no status: unchanged
        {true, R"({"af_status": null})", "Non-organic"},        // no value: unchanged
        {false, R"(["af_status", "Organic"])", "Non-organic"},  // not an object
        {false, R"({"af_status": "Organic")", "Non-organic"},   // cut off
        {true, R"({"af_status": "Organic", "n": 3})", "Organic"},
    };
    for (const Step& step : steps) {
        if (step.appOpen) {
            Sdk().OnAppOpenAttribution(step.json);
        } else {
            Sdk().OnConversionDataSuccess(step.json);
        }
        EXPECT_EQ(preferences_->organic, step.stored) << step.json;
    }
    // The SDK's log names callbacks and keys, never values; unreadable data only by its length.
    for (const std::string& line : sdk_->logs) {
        for (const char* value : {"winter", "spring", "Non-organic", "Organic\""}) {
            EXPECT_EQ(line.find(value), std::string::npos) << line;
        }
    }
    EXPECT_EQ(sdk_->logs.front(), "OnConversionDataSuccess: keys af_status, campaign, media_source");
    // Index 3 is the fourth step, the JSON array. Its length is 1 for the bracket, 11 for the
    // first quoted text, 2 for comma and space, 9 for the second text and 1 for the closing
    // bracket: 24.
    EXPECT_EQ(sdk_->logs[3], "OnConversionDataSuccess: a reply of 24 bytes that is no JSON object, ignored");
}

// Both answers arrive before anyone subscribes, so the receiver has to replay them. The later
// failure must not displace the successful answer: each stream delivers its own one.
TEST_F(AttributionTest, LateSubscribersGetTheLastAnswerAndFailuresArePublished) {
    Start(false);
    Sdk().OnConversionDataSuccess(R"({"af_status": "Organic"})");
    Sdk().OnConversionDataFail("timed out");
    std::vector<std::string> seen;
    int failures = 0;
    bag_->Add(receiver_->OnConversionDataSuccess().Subscribe(
        [&](const AttributionData& data) { seen.push_back(*data.at("af_status")); }));
    bag_->Add(receiver_->OnConversionDataFail().Subscribe([&](platform::rx::Unit) { ++failures; }));
    EXPECT_EQ(seen, std::vector<std::string>{"Organic"});
    EXPECT_EQ(failures, 1);
}

// ---- advertising id

struct AdvertisingIdCase {
    const char* name;
    // Empty stands for a first start with nothing stored; the service then begins with an empty
    // id.
    std::optional<std::string> stored;
    platform::sdks::AdvertisingIdAnswer answer;
    // Checked in two places, the service's property and the preferences, which must agree after
    // the answer.
    std::string expected;
};

class AdvertiserIdentifierServiceTest : public OutsideSdkServicesTest,
                                        public ::testing::WithParamInterface<AdvertisingIdCase> {};

// Construction publishes the stored id and Initialize() sends the request, so the old id can be
// checked before the source answers.
TEST_P(AdvertiserIdentifierServiceTest, KeepsTheIdOnlyWhileTrackingIsAllowed) {
    const auto& c = GetParam();
    preferences_->advertisingId = c.stored;
    auto source = std::make_shared<testing::FakeAdvertisingIdSource>();
    auto service = std::make_shared<AdvertiserIdentifierService>(preferences_, logger_, bag_, source);
    EXPECT_EQ(service->AdvertisingId().Value(), c.stored.value_or(""));
    EXPECT_EQ(preferences_->advertisingIdWrites, 1);  // the start value is written back
    service->Initialize();
    ASSERT_TRUE(source->pending);
    source->pending(c.answer);
    EXPECT_EQ(service->AdvertisingId().Value(), c.expected);
    EXPECT_EQ(preferences_->advertisingId, c.expected);
}

// An empty id with tracking allowed counts as no answer yet and keeps "ad-id-1". Tracking
// disallowed clears the id even though the answer carries "ad-id-2", and a default-constructed
// answer clears it too.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdvertiserIdentifierServiceTest,
    ::testing::Values(
        AdvertisingIdCase{"FirstStartGetsTheId", std::nullopt, {"ad-id-2", true, ""}, "ad-id-2"},
        AdvertisingIdCase{"ANewIdReplacesTheStoredOne", "ad-id-1", {"ad-id-2", true, ""}, "ad-id-2"},
        AdvertisingIdCase{"AnEmptyAnswerKeepsIt", "ad-id-1", {"", true, "not ready"}, "ad-id-1"},
        AdvertisingIdCase{"TrackingDisallowedClearsIt", "ad-id-1", {"ad-id-2", false, ""}, ""},
        AdvertisingIdCase{"TheDesktopAnswerClearsIt", "ad-id-1", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- social network

class SocialSdkServiceTest : public OutsideSdkServicesTest {
protected:
    // Can be called repeatedly: each call puts a new service over whatever sdk_ points to at that
    // moment, so a test swaps the fake or sets its flags first. The clock stays the same.
    void Start() {
        service_ = std::make_shared<SocialSdkService>(logger_, clock_, sdk_);
        service_->Initialize();
    }
    std::shared_ptr<platform::engine::EngineClock> clock_ =
        std::make_shared<platform::engine::EngineClock>(1.0);
    std::shared_ptr<testing::FakeSocialSdk> sdk_ = std::make_shared<testing::FakeSocialSdk>();
    std::shared_ptr<SocialSdkService> service_;
};

// First an SDK that is already up: the service must skip Initialize() and activate at once. Then a
// fresh fake that never comes up, where one error is expected instead of an activation.
TEST_F(SocialSdkServiceTest, ActivatesTheAppOnceTheSdkIsUp) {
    sdk_->initialized = true;
    Start();
    EXPECT_EQ(sdk_->initializeCalls, 0);
    EXPECT_EQ(sdk_->activations, 1);

    auto failing = std::make_shared<testing::FakeSocialSdk>();
    sdk_ = failing;
    Start();
    // The fake's initialized flag is still false here, so the callback reports an attempt that
    // ended without a working SDK.
    failing->initializedCallback();
    EXPECT_EQ(failing->activations, 0);
    ASSERT_EQ(logger_->errors.size(), 1U);
    EXPECT_EQ(logger_->errors[0].message, "Failed to initialize the social SDK");
}

// The scale found at the first hide has to survive until the game shows again.
TEST_F(SocialSdkServiceTest, RestoresTheTimeScaleItFoundWhenTheGameShowsAgain) {
    struct Case {
        float scale;
        std::vector<bool> shows;  // what the SDK reports, in order
    };
    // A scale of 0 must come back as 0, so a paused game stays paused. With 2.5 and two hides in a
    // row, the second finds the clock already at 0 and must not remember that as the scale to
    // restore. With 3.0 the game is shown without a hide before it, and nothing may change.
    for (const Case& c : {Case{10.0f, {false, true}}, Case{0.0f, {false, true}},
                          Case{2.5f, {false, false, true}}, Case{3.0f, {true}}}) {
        // The new fake keeps callbacks of earlier rounds out of this one. The clock is shared, so
        // its scale is set anew before the service starts.
        sdk_ = std::make_shared<testing::FakeSocialSdk>();
        clock_->SetTimeScale(c.scale);
        Start();
        for (bool shown : c.shows) {
            sdk_->showGame(shown);
            if (!shown) {
                EXPECT_EQ(clock_->TimeScale(), 0.0f);
            }
        }
        EXPECT_EQ(clock_->TimeScale(), c.scale) << c.scale;
    }
}

}  // namespace
}  // namespace corvalla::outside::sdk
