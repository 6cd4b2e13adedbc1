#pragma once

#include "outside/telemetry/RetryPolicy.h"

namespace corvalla::outside::telemetry {

// Waits that grow exponentially from the minimum back-off towards the maximum: the wait after
// the n-th failure is the minimum plus factor^n seconds, where factor^MaximumRetryCount spans the
// two bounds.
class RetryExponential final : public RetryPolicy {
public:
    // Throws ArgumentOutOfRangeError for a negative bound.
    explicit RetryExponential(DataPlatformConfig hubConfig);

    double RetryFactor() const { return retryFactor_; }

protected:
    std::optional<Duration> OnGetNextRetryInterval(const std::string& clientId,
                                                   std::exception_ptr lastException) override;

private:
    double retryFactor_ = 0.0;
    Duration minimumBackoff_;
    Duration maximumBackoff_;
};

}  // namespace corvalla::outside::telemetry
