/*
 * The contract for reporting whether a rewarded video succeeded, with a placement that may be
 * absent.
 */
#pragma once

#include <optional>
#include <string>

namespace corvalla::outside::analytics {

class IRewardedVideoAnalyticsProvider {
public:
    virtual ~IRewardedVideoAnalyticsProvider() = default;
    virtual void OnRewardedVideoWatched(bool success, const std::optional<std::string>& placement) = 0;
};

}  // namespace corvalla::outside::analytics
