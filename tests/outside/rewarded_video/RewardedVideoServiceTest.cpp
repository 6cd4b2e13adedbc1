/*
 * Tests how a request for a rewarded video is routed, timed and reported. The service picks the
 * SDK network or the fallback by readiness and connection, marks itself Started, and on an answer
 * or a time-out returns to Ready, calls back and publishes an event. The fixture uses the real
 * networks over a fake SDK and a manual scheduler, so answers and time come when a test asks for
 * them. Separate tests then check the two networks and the configured wait on their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "outside/debug/DebugService.h"
#include "outside/rewarded_video/AdConfig.h"
#include "outside/rewarded_video/AdSdkNetwork.h"
#include <map>

#include "outside/secrets/SecretKeys.h"
#include "outside/secrets/Secrets.h"
#include "outside/rewarded_video/FallbackAdNetwork.h"
#include "outside/rewarded_video/RewardedVideoService.h"
#include "outside/support/FakeAdvertisementSdk.h"
#include "outside/support/FakeNetworkConnectionService.h"
#include "outside/support/RecordingLogger.h"
#include "platform/core/Errors.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/rx/TimeoutError.h"

namespace corvalla::outside::rewarded_video {
namespace {

using namespace std::chrono_literals;
using platform::ads::AdShowResult;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Secrets that give the ad network its game id.
std::shared_ptr<secrets::Secrets> AdSecrets() {
    // The game id is what allows the SDK network to start: with empty secrets, Initialize neither
    // registers a listener nor starts the SDK, as a test below shows.
    return std::make_shared<secrets::Secrets>(
        std::map<std::string, std::string, std::less<>>{{std::string(secrets::SecretKeys::KAdNetworkGameId), "test-game"}});
}

// The service over the real networks, with the SDK, the reachability and the clock in the test's
// hands. The SDK network reports ready and the device is online unless a test says otherwise.
class RewardedVideoServiceTest : public ::testing::Test {
protected:
    RewardedVideoServiceTest() { Build(2.0); }

    // Replaces the SDK, both networks and the service, and empties the events, so one test can run
    // several cases. The scheduler, the logger and the connection state are kept: logged errors
    // add up over the cases, and a test that went offline stays offline until it sets the
    // connection again.
    void Build(double dummyAdSeconds) {
        events.clear();
        sdk = std::make_shared<testing::FakeAdvertisementSdk>();
        auto fallback = std::make_shared<FallbackAdNetwork>(
            logger, std::make_shared<AdConfig>(dummyAdSeconds), scheduler);
        sdkNetwork = std::make_shared<AdSdkNetwork>(std::make_shared<debug::DebugService>(false), sdk, AdSecrets());
        // Initialize registers the network as the SDK's listener, so it has to come before Ready;
        // otherwise the ready signal would reach nobody and requests would go to the fallback.
        sdkNetwork->Initialize();
        sdk->Ready(AdSdkNetwork::RewardedVideoAdId);
        service = std::make_shared<RewardedVideoService>(fallback, sdkNetwork, network, logger, scheduler);
        service->OnVideoWatched().Subscribe(
            [this](const RewardedVideoWatchedEvent& e) { events.push_back(e); });
    }

    // Show with a callback that counts the rewards.
    void Show(AdLocation location, int& rewards) {
        // Uses the overload whose callback gets no result, so the count says that the callback
        // ran, not that the video was completed. The counter is captured by reference and must
        // outlive the attempt.
        service->Show(location, std::function<void()>([&rewards] { ++rewards; }));
    }

    // Member initialisers run before the constructor's body, so the scheduler, the logger and the
    // connection exist when Build first passes them on.
    std::shared_ptr<platform::rx::ManualScheduler> scheduler =
        std::make_shared<platform::rx::ManualScheduler>();
    std::shared_ptr<testing::RecordingLogger> logger = std::make_shared<testing::RecordingLogger>();
    std::shared_ptr<testing::FakeNetworkConnectionService> network =
        std::make_shared<testing::FakeNetworkConnectionService>();
    std::vector<RewardedVideoWatchedEvent> events;
    std::shared_ptr<testing::FakeAdvertisementSdk> sdk;
    std::shared_ptr<AdSdkNetwork> sdkNetwork;
    std::shared_ptr<RewardedVideoService> service;
};

TEST_F(RewardedVideoServiceTest,
       StartedIsSeenBeforeTheVideoShowsAndTheOutcomeGoesReadyThenCallbackThenEvent) {
    std::vector<std::string> journal;
    platform::rx::CompositeDisposable subscriptions;
    // Subscribing delivers the current value at once, which is why the journal begins with "Ready"
    // before any request is made.
    subscriptions.Add(service->State().Subscribe(
        [&](VideoState state) { journal.push_back(state == VideoState::Started ? "Started" : "Ready"); }));
    sdk->onShow = [&] { journal.push_back("show"); };
    subscriptions.Add(service->OnVideoWatched().Subscribe(
        [&](const RewardedVideoWatchedEvent&) { journal.push_back("event"); }));

    service->Show(AdLocation::AdCampaign, std::function<void(RewardResult)>([&](RewardResult result) {
                      EXPECT_EQ(result, RewardResult::Rewarded);
                      journal.push_back("callback");
                  }));
    sdk->Finish(AdShowResult::Completed);

    EXPECT_THAT(journal, ElementsAre("Ready", "Started", "show", "Ready", "callback", "event"));
    EXPECT_THAT(sdk->shown, ElementsAre("rewardedVideo"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].Success);
    EXPECT_EQ(events[0].Placement, "AdCampaign");
    // The callbacks hold references to the local journal, while the service belongs to the fixture
    // and outlives this function, so they are detached here.
    subscriptions.Dispose();
}

// The first attempt stays open because the SDK has not answered yet. The two overloads report a
// refusal differently: the one with a result gets Failed during the call itself, while the plain
// callback is not called at all, so secondRewards stays 0. Neither refused request publishes an
// event.
TEST_F(RewardedVideoServiceTest, ARequestWhileAVideoRunsFailsAtOnceAndChangesNothing) {
    int firstRewards = 0;
    int secondRewards = 0;
    std::vector<RewardResult> thirdResults;
    Show(AdLocation::IdleCash, firstRewards);
    Show(AdLocation::VIP, secondRewards);
    service->Show(AdLocation::InstantSunrise, std::function<void(RewardResult)>([&](RewardResult result) {
                      thirdResults.push_back(result);
                  }));

    EXPECT_THAT(thirdResults, ElementsAre(RewardResult::Failed));
    EXPECT_EQ(service->State().Value(), VideoState::Started);
    EXPECT_THAT(sdk->shown, ElementsAre("rewardedVideo")) << "only the first request shows a video";

    sdk->Finish(AdShowResult::Completed);
    EXPECT_EQ(firstRewards, 1);
    EXPECT_EQ(secondRewards, 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Placement, "IdleCash");
}

TEST_F(RewardedVideoServiceTest, TheSdkIsUsedOnlyWhenReadyAndOnlineOtherwiseTheFallbackRewardsAfterItsWait) {
    struct Case {
        bool sdkReady, online, usesSdk;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                         Case{false, false, false}}) {
        Build(2.0);
        if (!c.sdkReady) {
            // Build has already made the network ready, so an error is needed to take that back.
            sdk->Error();
        }
        network->isConnected.SetValue(c.online);
        int rewards = 0;
        Show(AdLocation::VIP, rewards);

        EXPECT_EQ(sdk->shown.empty(), !c.usesSdk) << c.sdkReady << c.online;
        if (c.usesSdk) {
            sdk->Finish(AdShowResult::Completed);
        } else {
            // The fallback was built with 2.0 seconds, so 1999 ms must give nothing and one more
            // millisecond completes the wait.
            scheduler->AdvanceScaled(1999ms);
            EXPECT_EQ(rewards, 0) << "the fallback waits its whole duration";
            scheduler->AdvanceScaled(1ms);
        }
        EXPECT_EQ(rewards, 1) << c.sdkReady << c.online;
        ASSERT_EQ(events.size(), 1u);
        EXPECT_TRUE(events[0].Success);
        EXPECT_EQ(service->State().Value(), VideoState::Ready);
    }
    // The logger is shared by all four builds, so this one check covers every case.
    EXPECT_THAT(logger->errors, IsEmpty());
}

// The callback and the event answer different questions: the callback runs once whatever the SDK
// reports, even for a skipped or failed video, while Success in the event is true for Completed
// alone.
TEST_F(RewardedVideoServiceTest, EveryAnswerOfTheSdkRewardsAndOnlyACompletedVideoCountsAsSuccess) {
    struct Case {
        std::optional<AdShowResult> finish;  // none: the SDK reports an error
        bool success;
    };
    for (const Case c : {Case{AdShowResult::Completed, true}, Case{AdShowResult::Skipped, false},
                         Case{AdShowResult::Failed, false}, Case{std::nullopt, false}}) {
        Build(2.0);
        int rewards = 0;
        Show(AdLocation::AdCampaign, rewards);
        if (c.finish) {
            sdk->Finish(*c.finish);
        } else {
            sdk->Error();
        }
        // Sent as Completed on purpose: if it were still taken, the counts would grow to two. It
        // must also leave the Success already recorded unchanged.
        sdk->Finish(AdShowResult::Completed);  // a later answer belongs to no attempt

        EXPECT_EQ(rewards, 1);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].Success, c.success);
    }
    EXPECT_THAT(logger->errors, IsEmpty());
}

TEST_F(RewardedVideoServiceTest, ANetworkThatNeverAnswersEndsTheAttemptAfterThirtySecondsWithAnError) {
    int rewards = 0;
    Show(AdLocation::InstantSunrise, rewards);
    // Stops one millisecond short of the 30,000 ms limit to show that the attempt is still open;
    // the next millisecond ends it.
    scheduler->AdvanceScaled(29999ms);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(service->State().Value(), VideoState::Started);

    scheduler->AdvanceScaled(1ms);
    // A time-out still runs the player's callback. What sets it apart from a completed video is
    // the event's false Success and the logged error.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(service->State().Value(), VideoState::Ready);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].Success);
    EXPECT_EQ(events[0].Placement, "InstantSunrise");
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_EQ(logger->errors[0].message, "Showing video failed");
    // The logger keeps the exception as a pointer, so its type can be checked only by throwing it
    // again.
    EXPECT_THROW(std::rethrow_exception(logger->errors[0].exception), platform::rx::TimeoutError);

    // The SDK does not know that the attempt has ended, so its answer may still arrive; it must
    // not produce a second event or reward.
    sdk->Finish(AdShowResult::Completed);
    EXPECT_EQ(events.size(), 1u) << "the late answer is ignored";
}

TEST_F(RewardedVideoServiceTest, AFallbackWaitBeyondTheTimeOutEndsByTheTimeOut) {
    // A wait of 45 seconds is longer than the service's 30, so the service's limit applies to the
    // fallback as well as to the SDK.
    Build(45.0);
    network->isConnected.SetValue(false);
    int rewards = 0;
    Show(AdLocation::IdleCash, rewards);

    scheduler->AdvanceScaled(30s);
    EXPECT_EQ(rewards, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].Success);
    EXPECT_EQ(logger->errors.size(), 1u);

    // Brings the total to 45 seconds, the moment the fallback's own wait would end. The attempt
    // was closed at 30, so neither the reward nor the event may come twice.
    scheduler->AdvanceScaled(15s);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(RewardedVideoServiceTest, TheEventNamesTheLocationAndUnTrackedHasNoPlacement) {
    // Offline requests go to the fallback, so no SDK answer is needed and advancing the clock is
    // enough to finish each one.
    network->isConnected.SetValue(false);
    const std::vector<std::pair<AdLocation, std::optional<std::string>>> cases{
        {AdLocation::IdleCash, "IdleCash"},
        {AdLocation::AdCampaign, "AdCampaign"},
        {AdLocation::VIP, "VIP"},
        {AdLocation::InstantSunrise, "InstantSunrise"},
        {AdLocation::UnTracked, std::nullopt},
    };
    for (const auto& [location, placement] : cases) {
        int rewards = 0;
        Show(location, rewards);
        // Ends the attempt before the next location is requested, since a request during a running
        // video is refused. The events are not cleared between locations, so the newest one is
        // compared.
        scheduler->AdvanceScaled(2s);
        ASSERT_EQ(rewards, 1);
        EXPECT_EQ(events.back().Placement, placement);
    }
}

// Building the network has no effect on the SDK. Initialize registers one listener and starts the
// SDK once, with the game id from the secrets and with test mode equal to the debug flag.
TEST(AdSdkNetworkTest, TheHookRegistersAndStartsTheSdkInTestModeForDebugBuilds) {
    for (const bool debugBuild : {false, true}) {
        auto sdk = std::make_shared<testing::FakeAdvertisementSdk>();
        auto network =
            std::make_shared<AdSdkNetwork>(std::make_shared<debug::DebugService>(debugBuild), sdk, AdSecrets());
        EXPECT_EQ(sdk->initializeCount, 0) << "nothing happens before the hook";

        network->Initialize();
        EXPECT_EQ(sdk->ListenerCount(), 1u);
        EXPECT_EQ(sdk->initializeCount, 1);
        EXPECT_EQ(sdk->gameId, "test-game");
        EXPECT_EQ(sdk->testMode, debugBuild);
    }
}

TEST(AdSdkNetworkTest, WithoutAGameIdInTheSecretsTheSdkIsNeverStartedAndNothingBecomesReady) {
    auto sdk = std::make_shared<testing::FakeAdvertisementSdk>();
    auto network = std::make_shared<AdSdkNetwork>(std::make_shared<debug::DebugService>(false), sdk,
                                                  std::make_shared<secrets::Secrets>());
    network->Initialize();
    EXPECT_EQ(sdk->initializeCount, 0);
    EXPECT_EQ(sdk->ListenerCount(), 0u);
    EXPECT_FALSE(network->IsReady().Value());
}

// Two conditions are kept apart here. IsReady turns true with the first placement of any name and
// false on an error, while ShowVideo also needs the rewarded placement itself to be ready. A
// network can therefore report ready and still show nothing.
TEST(AdSdkNetworkTest, ReadyFromTheFirstReadyPlacementUntilAnErrorAndShowsOnlyWhatTheSdkHasReady) {
    auto sdk = std::make_shared<testing::FakeAdvertisementSdk>();
    auto network = std::make_shared<AdSdkNetwork>(std::make_shared<debug::DebugService>(false), sdk, AdSecrets());
    network->Initialize();
    std::vector<bool> rewarded;
    network->OnIsRewarded().Subscribe([&](bool value) { rewarded.push_back(value); });

    EXPECT_FALSE(network->IsReady().Value());
    network->ShowVideo(AdLocation::VIP);
    EXPECT_THAT(sdk->shown, IsEmpty());

    sdk->Ready("bannerAd");  // any placement makes the network ready
    EXPECT_TRUE(network->IsReady().Value());
    network->ShowVideo(AdLocation::VIP);
    EXPECT_THAT(sdk->shown, IsEmpty()) << "the rewarded placement itself is not ready";

    sdk->Ready(AdSdkNetwork::RewardedVideoAdId);
    network->ShowVideo(AdLocation::VIP);
    EXPECT_THAT(sdk->shown, ElementsAre("rewardedVideo"));

    sdk->Error();
    EXPECT_FALSE(network->IsReady().Value());
    // The single false comes from the error. The two ShowVideo calls that showed nothing reported
    // no result either, so a caller gets no answer from them.
    EXPECT_THAT(rewarded, ElementsAre(false));
}

// Waits overlap and are kept separately. With 2.5 seconds each, the show at 0 s is due at 2.5 s
// and the one at 1 s is due at 3.5 s, so the first advance to 2.5 s gives one reward and the next
// second gives the other.
TEST(FallbackAdNetworkTest, AlwaysReadyAndRewardsEachShowOnceItsWaitHasPassed) {
    auto scheduler = std::make_shared<platform::rx::ManualScheduler>();
    auto network = std::make_shared<FallbackAdNetwork>(std::make_shared<testing::RecordingLogger>(),
                                                       std::make_shared<AdConfig>(2.5), scheduler);
    std::vector<bool> rewarded;
    network->OnIsRewarded().Subscribe([&](bool value) { rewarded.push_back(value); });
    EXPECT_TRUE(network->IsReady().Value());

    network->ShowVideo(AdLocation::UnTracked);
    scheduler->AdvanceScaled(1s);
    network->ShowVideo(AdLocation::IdleCash);
    scheduler->AdvanceScaled(1500ms);
    EXPECT_THAT(rewarded, ElementsAre(true));
    scheduler->AdvanceScaled(1s);
    EXPECT_THAT(rewarded, ElementsAre(true, true));
    EXPECT_EQ(scheduler->PendingCount(), 0u);

    network->ShowVideo(AdLocation::VIP);
    // Disposed while a wait is pending; the 5 seconds that follow go well past its 2.5, so a wait
    // left alive would add a third reward.
    network->Dispose();
    scheduler->AdvanceScaled(5s);
    EXPECT_EQ(rewarded.size(), 2u) << "a disposed network grants nothing more";
    EXPECT_TRUE(network->IsReady().Value());
}

// Zero is a valid wait, and fractions are kept: 2.5 seconds become 2500 ms. Negative, non-finite
// and too large values throw from the constructor, so no config holding one can exist. NaN needs
// care when the check is changed, because every ordered comparison with it is false.
TEST(AdConfigTest, TheWaitIsKeptToTheMillisecondAndAnUnusableOneIsRefused) {
    EXPECT_EQ(AdConfig(2.5).DummyAdDuration(), platform::time::TimeSpan::FromMilliseconds(2500));
    EXPECT_EQ(AdConfig(0.0).DummyAdDuration(), platform::time::TimeSpan::Zero());
    for (const double seconds : {-0.001, std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(), 86400.5}) {
        EXPECT_THROW(AdConfig{seconds}, platform::core::ArgumentOutOfRangeError) << seconds;
    }
}

}  // namespace
}  // namespace corvalla::outside::rewarded_video
