/*
 * Routes three event streams to the analytics providers: session starts and watched videos go to a
 * list of providers, tutorial events to a single one. Nothing is forwarded before Initialize has
 * subscribed. The handlers do no filtering, so whether and what to publish is left to the
 * providers.
 */
#include "presentation/analytics/AnalyticsService.h"

namespace corvalla::presentation::analytics {

AnalyticsService::AnalyticsService(
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<shell::services::sessions::ISessionService> sessionService,
    std::shared_ptr<ITutorialAnalyticsProvider> tutorialAnalyticsProvider,
    std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService,
    std::shared_ptr<tutorials::ITutorialEventBus> tutorialEventBus,
    std::vector<std::shared_ptr<outside::analytics::ISessionAnalyticsProvider>> sessionAnalyticsProviders,
    std::vector<std::shared_ptr<outside::analytics::IRewardedVideoAnalyticsProvider>>
        rewardedVideoAnalyticsProviders)
    : disposer_(std::move(disposer)),
      sessionService_(std::move(sessionService)),
      tutorialAnalyticsProvider_(std::move(tutorialAnalyticsProvider)),
      rewardedVideoService_(std::move(rewardedVideoService)),
      tutorialEventBus_(std::move(tutorialEventBus)),
      sessionAnalyticsProviders_(std::move(sessionAnalyticsProviders)),
      rewardedVideoAnalyticsProviders_(std::move(rewardedVideoAnalyticsProviders)) {}

void AnalyticsService::Initialize() {
    // A copy of the list, so the handler shares ownership of the providers and does not capture
    // this. A later change to the member would not reach the handler.
    auto sessions = sessionAnalyticsProviders_;
    disposer_->Add(sessionService_->OnSessionStart().Subscribe([sessions](const platform::rx::Unit&) {
        for (const auto& provider : sessions) {
            provider->OnSessionStart();
        }
    }));
    // One provider and no loop; it is called without a null check, so it has to be bound.
    auto tutorial = tutorialAnalyticsProvider_;
    disposer_->Add(tutorialEventBus_->OnTutorialEvent().Subscribe(
        [tutorial](tutorials::TutorialEvent tutorialEvent) { tutorial->OnTutorialEvent(tutorialEvent); }));
    auto videos = rewardedVideoAnalyticsProviders_;
    disposer_->Add(rewardedVideoService_->OnVideoWatched().Subscribe(
        [videos](const outside::rewarded_video::RewardedVideoWatchedEvent& watched) {
            // Success is passed on and not tested, so an unsuccessful video reaches the providers
            // too.
            for (const auto& provider : videos) {
                provider->OnRewardedVideoWatched(watched.Success, watched.Placement);
            }
        }));
}

}  // namespace corvalla::presentation::analytics
