/*
 * Turns analytics callbacks into payloads and publishes them through the telemetry SDK. Session
 * starts first have to pass the shared session record, tutorial events are translated into a
 * milestone text, and watched videos go straight through.
 */
#include "presentation/analytics/DataPlatformAnalyticsProvider.h"

#include "foundation/logging/LoggerExtensions.h"
#include "outside/analytics/ProgressionMilestoneEventPayload.h"
#include "outside/telemetry/event_payloads/AdWatchedPayload.h"
#include "outside/telemetry/event_payloads/SessionStartPayload.h"

namespace corvalla::presentation::analytics {

DataPlatformAnalyticsProvider::DataPlatformAnalyticsProvider(
    std::shared_ptr<outside::telemetry::IDataPlatformSdk> dataPlatformSdk,
    std::shared_ptr<outside::analytics::SessionStartRecord> sessions,
    std::shared_ptr<foundation::logging::ILogger> logger)
    : dataPlatformSdk_(std::move(dataPlatformSdk)),
      sessions_(std::move(sessions)),
      logger_(std::move(logger)) {}

std::optional<std::string> DataPlatformAnalyticsProvider::MilestoneText(
    tutorials::TutorialEvent tutorialEvent) {
    // By value: the tutorial's later steps (hire, upgrades, bathroom, completion) share the table.
    switch (static_cast<int>(tutorialEvent)) {
        // The cases are the enum's numbers, so renumbering TutorialEvent would change or drop
        // milestones without a compile error. For example, 31 gives "TutorialPowerUpgraded", while
        // 13 reaches the default and gives no text.
        case 10:
            return "TutorialCustomerEntranceArrived";
        case 11:
            return "TutorialCustomerLobbyPassed";
        case 12:
            return "TutorialCustomerTableArrived";
        case 20:
            return "TutorialChefHired";
        case 30:
            return "TutorialTableUpgraded";
        case 31:
            return "TutorialPowerUpgraded";
        case 40:
            return "TutorialBathroomUnlocked";
        case 100:
            return "TutorialCompleted";
        default:
            return std::nullopt;
    }
}

void DataPlatformAnalyticsProvider::OnSessionStart() {
    // The record is handed in from outside, so its answer can carry over from an earlier provider
    // object. When it returns false, nothing is published.
    if (sessions_->TryReport()) {
        dataPlatformSdk_->Publish(outside::telemetry::event_payloads::SessionStartPayload());
    }
}

void DataPlatformAnalyticsProvider::OnTutorialEvent(tutorials::TutorialEvent tutorialEvent) {
    const auto text = MilestoneText(tutorialEvent);
    // A missing text is logged and dropped, not thrown, so an event without a milestone does not
    // interrupt the bus that delivers it.
    if (!text) {
        foundation::logging::LoggerExtensions::Error(*logger_, "The tutorial event {0} has no milestone text",
                                                     static_cast<int>(tutorialEvent));
        return;
    }
    dataPlatformSdk_->Publish(outside::analytics::ProgressionMilestoneEventPayload(*text));
}

void DataPlatformAnalyticsProvider::OnRewardedVideoWatched(bool success,
                                                           const std::optional<std::string>& placement) {
    // Failed videos are published as well, and a missing placement is passed on as an empty
    // optional.
    dataPlatformSdk_->Publish(outside::telemetry::event_payloads::AdWatchedPayload(success, placement));
}

}  // namespace corvalla::presentation::analytics
