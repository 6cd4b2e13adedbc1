/*
 * Decides per event id whether a failed send is tried again and after what wait. EventHubClient
 * increments the count after a failure, then asks for the interval, and resets the count after a
 * success.
 */
#pragma once

#include <chrono>
#include <exception>
#include <optional>
#include <string>

namespace corvalla::outside::telemetry {

class IRetryPolicy {
public:
    using Duration = std::chrono::milliseconds;
    virtual ~IRetryPolicy() = default;
    virtual void IncrementRetryCount(const std::string& eventId) = 0;
    virtual void ResetRetryCount(const std::string& eventId) = 0;
    // The wait before the next attempt, or nothing: do not retry.
    virtual std::optional<Duration> GetNextRetryInterval(const std::string& clientId,
                                                         std::exception_ptr lastException,
                                                         Duration remainingTime) = 0;
};

}  // namespace corvalla::outside::telemetry
