/*
 * The contract for announcing a session start to analytics, without further data.
 */
#pragma once

namespace corvalla::outside::analytics {

class ISessionAnalyticsProvider {
public:
    virtual ~ISessionAnalyticsProvider() = default;
    virtual void OnSessionStart() = 0;
};

}  // namespace corvalla::outside::analytics
