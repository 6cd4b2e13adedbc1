/*
 * Checks which events the analytics provider hands to the data platform, using an SDK fake that
 * records each event as a name with a JSON body. Tests create a provider per scene through
 * NewScene, and those providers share the recorder, the logger and the session record. That
 * sharing is what lets a later scene know that the running session was already reported. Time
 * moves only when a test advances the manual scheduler.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "outside/support/CapturingLogger.h"
#include "outside/support/RecordingDataPlatformSdk.h"
#include "platform/rx/ManualScheduler.h"
#include "presentation/analytics/AnalyticsService.h"
#include "presentation/analytics/DataPlatformAnalyticsProvider.h"

namespace corvalla::presentation::analytics {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using tutorials::TutorialEvent;

class DataPlatformAnalyticsProviderTest : public ::testing::Test {
protected:
    // A provider as a savegame scene makes it; the session record lives for the process.
    std::shared_ptr<DataPlatformAnalyticsProvider> NewScene() {
        return std::make_shared<DataPlatformAnalyticsProvider>(sdk, sessions, logger);
    }

    std::shared_ptr<outside::testing::RecordingDataPlatformSdk> sdk =
        std::make_shared<outside::testing::RecordingDataPlatformSdk>();
    std::shared_ptr<platform::rx::ManualScheduler> scheduler =
        std::make_shared<platform::rx::ManualScheduler>();
    // Built from scheduler, so it must stay declared after it. The 300 s are the absence from
    // which a return counts as a new session.
    std::shared_ptr<outside::analytics::SessionStartRecord> sessions =
        std::make_shared<outside::analytics::SessionStartRecord>(300s, scheduler);
    std::shared_ptr<outside::testing::CapturingLogger> logger =
        std::make_shared<outside::testing::CapturingLogger>();
};

TEST_F(DataPlatformAnalyticsProviderTest, EachTutorialMilestoneIsPublishedByItsText) {
    const std::pair<int, const char*> milestones[] = {
        {10, "TutorialCustomerEntranceArrived"}, {11, "TutorialCustomerLobbyPassed"},
        {12, "TutorialCustomerTableArrived"},    {20, "TutorialChefHired"},
        {30, "TutorialTableUpgraded"},           {31, "TutorialPowerUpgraded"},
        {40, "TutorialBathroomUnlocked"},        {100, "TutorialCompleted"},
    };
    auto provider = NewScene();
    for (const auto& [value, text] : milestones) {
        // Emptied each round, so that the count of 1 and the entry at index 0 belong to the
        // current milestone.
        sdk->events.clear();
        provider->OnTutorialEvent(static_cast<TutorialEvent>(value));
        ASSERT_EQ(sdk->events.size(), 1u) << value;
        EXPECT_EQ(sdk->events[0].first, "ProgressionMilestone");
        EXPECT_EQ(sdk->events[0].second, (Json{{"ProgressionMilestone", text}}));
    }
    EXPECT_TRUE(logger->entries.empty());
}

TEST_F(DataPlatformAnalyticsProviderTest, ATutorialEventWithoutATextLogsAnErrorAndPublishesNothing) {
    // 55 is not among the mapped values. The number has to appear in the log, as there is no text
    // to name the event by.
    NewScene()->OnTutorialEvent(static_cast<TutorialEvent>(55));
    EXPECT_TRUE(sdk->events.empty());
    EXPECT_EQ(logger->Count(foundation::logging::LogLevel::Error), 1u);
    EXPECT_TRUE(logger->Mentions("55"));
}

TEST_F(DataPlatformAnalyticsProviderTest, AFinishedVideoIsPublishedWithItsOutcomeAndPlacement) {
    auto provider = NewScene();
    provider->OnRewardedVideoWatched(false, std::string("IdleCash"));
    provider->OnRewardedVideoWatched(true, std::nullopt);
    ASSERT_EQ(sdk->events.size(), 2u);
    EXPECT_EQ(sdk->events[0].first, "AdWatched");
    // Comparing the dumped text also fixes the key order, which ordered_json keeps as inserted. A
    // missing placement is written as null; the key is not dropped.
    EXPECT_EQ(sdk->events[0].second.dump(), R"({"Success":false,"ReasonForAd":"IdleCash"})");
    EXPECT_EQ(sdk->events[1].second.dump(), R"({"Success":true,"ReasonForAd":null})");
}

TEST_F(DataPlatformAnalyticsProviderTest, AReloadedSceneDoesNotReportTheSameSessionAgain) {
    NewScene()->OnSessionStart();
    // Ten minutes are longer than the 300 s limit, but without a pause they do not count as an
    // absence.
    scheduler->AdvanceWallClock(10min);
    NewScene()->OnSessionStart();  // the debug reload announces the running session again
    ASSERT_EQ(sdk->events.size(), 1u);
    EXPECT_EQ(sdk->events[0],
              (outside::testing::RecordingDataPlatformSdk::Event{"SessionStart", Json::object()}));

    sessions->OnPaused();
    // One second short of the limit, so the session goes on. The hour after the resume is time in
    // use and does not add to the 299 s.
    scheduler->AdvanceWallClock(299s);
    sessions->OnResumed();
    scheduler->AdvanceWallClock(1h);
    NewScene()->OnSessionStart();
    EXPECT_EQ(sdk->events.size(), 1u) << "a short absence continues the session";
    sessions->OnPaused();
    // Exactly the limit is enough for a new session; the boundary belongs to the new one.
    scheduler->AdvanceWallClock(300s);
    sessions->OnResumed();
    NewScene()->OnSessionStart();
    EXPECT_EQ(sdk->events.size(), 2u) << "away long enough: a new session";
}

}  // namespace
}  // namespace corvalla::presentation::analytics
