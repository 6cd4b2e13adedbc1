#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/logging/ILogger.h"
#include "outside/analytics/IRewardedVideoAnalyticsProvider.h"
#include "outside/analytics/ISessionAnalyticsProvider.h"
#include "outside/analytics/SessionStartRecord.h"
#include "outside/telemetry/IDataPlatformSdk.h"
#include "platform/di/Dependencies.h"
#include "presentation/analytics/ITutorialAnalyticsProvider.h"

namespace corvalla::presentation::analytics {

// Publishes the session starts ("SessionStart", once per session even across a reload of the
// savegame scene), the tutorial's milestones ("ProgressionMilestone") and finished rewarded videos
// ("AdWatched") through the telemetry framework.
class DataPlatformAnalyticsProvider final : public outside::analytics::ISessionAnalyticsProvider,
                                            public ITutorialAnalyticsProvider,
                                            public outside::analytics::IRewardedVideoAnalyticsProvider {
public:
    using Interfaces =
        platform::di::Interfaces<outside::analytics::ISessionAnalyticsProvider, ITutorialAnalyticsProvider,
                                 outside::analytics::IRewardedVideoAnalyticsProvider>;
    using Dependencies =
        platform::di::Deps<outside::telemetry::IDataPlatformSdk, outside::analytics::SessionStartRecord,
                           foundation::logging::ILogger>;
    DataPlatformAnalyticsProvider(std::shared_ptr<outside::telemetry::IDataPlatformSdk> dataPlatformSdk,
                                  std::shared_ptr<outside::analytics::SessionStartRecord> sessions,
                                  std::shared_ptr<foundation::logging::ILogger> logger);

    void OnSessionStart() override;
    // A tutorial event without a milestone text logs an Error and publishes nothing.
    void OnTutorialEvent(tutorials::TutorialEvent tutorialEvent) override;
    void OnRewardedVideoWatched(bool success, const std::optional<std::string>& placement) override;

    // "TutorialChefHired" for HireChef (20) and so on; nothing for a value without a text.
    static std::optional<std::string> MilestoneText(tutorials::TutorialEvent tutorialEvent);

private:
    std::shared_ptr<outside::telemetry::IDataPlatformSdk> dataPlatformSdk_;
    std::shared_ptr<outside::analytics::SessionStartRecord> sessions_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
};

}  // namespace corvalla::presentation::analytics
