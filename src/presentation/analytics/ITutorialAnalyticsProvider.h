/*
 * Receives tutorial events for analytics: AnalyticsService forwards them, and
 * DataPlatformAnalyticsProvider publishes them as milestones.
 */
#pragma once

#include "presentation/tutorials/TutorialEvent.h"

namespace corvalla::presentation::analytics {

class ITutorialAnalyticsProvider {
public:
    virtual ~ITutorialAnalyticsProvider() = default;
    virtual void OnTutorialEvent(tutorials::TutorialEvent tutorialEvent) = 0;
};

}  // namespace corvalla::presentation::analytics
