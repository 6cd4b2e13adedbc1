#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/time/DateTime.h"

namespace corvalla::economy::ad_campaign {

// The rewarded-video income boost window, in UTC wall-clock time.
class IAdCampaignProvider {
public:
    virtual ~IAdCampaignProvider() = default;

    // True exactly while TimeRemainingSeconds is above 0.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsActive() const = 0;
    // EndsAt minus now in seconds, refreshed every second while a boost runs (negative once ended).
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& TimeRemainingSeconds() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& BoostFactor() const = 0;
    // True while the video service can show a video.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsAdAvailable() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<platform::time::DateTime>& StartsAt() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<platform::time::DateTime>& EndsAt() const = 0;
    virtual double MaxBoostTimeSeconds() const = 0;
    virtual double BoostTimeSeconds() const = 0;
    // Runs the boost video; can execute while IsAdAvailable.
    virtual platform::rx::ReactiveCommand<>& ShowAdCommand() = 0;
};

}  // namespace corvalla::economy::ad_campaign
