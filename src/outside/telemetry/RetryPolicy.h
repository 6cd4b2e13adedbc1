#pragma once

#include <map>
#include <mutex>
#include <string>

#include "outside/telemetry/DataPlatformConfig.h"
#include "outside/telemetry/IRetryPolicy.h"

namespace corvalla::outside::telemetry {

// The retry counts per event (in memory only) and the decision whether a wait still fits before
// the send's deadline.
class RetryPolicy : public IRetryPolicy {
public:
    explicit RetryPolicy(DataPlatformConfig hubConfig) : HubConfig(std::move(hubConfig)) {}

    void IncrementRetryCount(const std::string& eventId) override;
    void ResetRetryCount(const std::string& eventId) override;
    std::optional<Duration> GetNextRetryInterval(const std::string& clientId,
                                                 std::exception_ptr lastException,
                                                 Duration remainingTime) override;
    int GetRetryCount(const std::string& eventId) const;

    // A transient hub error or a cancellation; null throws ArgumentNullError naming "exception".
    static bool IsRetryableException(std::exception_ptr exception);

protected:
    virtual std::optional<Duration> OnGetNextRetryInterval(const std::string& clientId,
                                                           std::exception_ptr lastException) = 0;

    const DataPlatformConfig HubConfig;

private:
    std::map<std::string, int> retryCounts_;
    mutable std::recursive_mutex retryCountsLock_;
    std::recursive_mutex serverBusySync_;
};

}  // namespace corvalla::outside::telemetry
