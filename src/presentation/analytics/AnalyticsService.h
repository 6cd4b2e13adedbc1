/*
 * Declares the service that joins event sources to analytics providers. The container learns from
 * Dependencies what to pass in, and the IInitializable hook then starts the forwarding.
 * Construction alone only stores the pointers, so events raised before the hook runs are not
 * handled here.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/lifetime/IDisposer.h"
#include "outside/analytics/IRewardedVideoAnalyticsProvider.h"
#include "outside/analytics/ISessionAnalyticsProvider.h"
#include "outside/rewarded_video/IRewardedVideoService.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "presentation/analytics/ITutorialAnalyticsProvider.h"
#include "presentation/tutorials/ITutorialEventBus.h"
#include "shell/services/sessions/ISessionService.h"

namespace corvalla::presentation::analytics {

// The savegame scene's analytics: hands session starts, tutorial events and finished rewarded
// videos to the providers, from its start hook until the scene ends.
class AnalyticsService final : public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<foundation::lifetime::IDisposer, shell::services::sessions::ISessionService,
                           ITutorialAnalyticsProvider, outside::rewarded_video::IRewardedVideoService,
                           tutorials::ITutorialEventBus,
                           platform::di::List<outside::analytics::ISessionAnalyticsProvider>,
                           platform::di::List<outside::analytics::IRewardedVideoAnalyticsProvider>>;
    // The parameters follow the order of Dependencies, with each List entry arriving as a vector;
    // change the two together.
    AnalyticsService(
        std::shared_ptr<foundation::lifetime::IDisposer> disposer,
        std::shared_ptr<shell::services::sessions::ISessionService> sessionService,
        std::shared_ptr<ITutorialAnalyticsProvider> tutorialAnalyticsProvider,
        std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService,
        std::shared_ptr<tutorials::ITutorialEventBus> tutorialEventBus,
        std::vector<std::shared_ptr<outside::analytics::ISessionAnalyticsProvider>> sessionAnalyticsProviders,
        std::vector<std::shared_ptr<outside::analytics::IRewardedVideoAnalyticsProvider>>
            rewardedVideoAnalyticsProviders);

    // Has no guard against a second call, which would subscribe again and deliver each event to
    // the providers twice.
    void Initialize() override;

private:
    // Holds the subscriptions made in Initialize, so they end with the disposer and not with this
    // object.
    std::shared_ptr<foundation::lifetime::IDisposer> disposer_;
    std::shared_ptr<shell::services::sessions::ISessionService> sessionService_;
    // A single provider, unlike the two lists below: another implementation would need a List here
    // and a loop in the handler.
    std::shared_ptr<ITutorialAnalyticsProvider> tutorialAnalyticsProvider_;
    std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService_;
    std::shared_ptr<tutorials::ITutorialEventBus> tutorialEventBus_;
    // Copied by Initialize into its handler, so it has to be complete by then.
    std::vector<std::shared_ptr<outside::analytics::ISessionAnalyticsProvider>> sessionAnalyticsProviders_;
    // One object may stand in both lists: DataPlatformAnalyticsProvider implements both interfaces
    // and is bound as a single.
    std::vector<std::shared_ptr<outside::analytics::IRewardedVideoAnalyticsProvider>>
        rewardedVideoAnalyticsProviders_;
};

}  // namespace corvalla::presentation::analytics
