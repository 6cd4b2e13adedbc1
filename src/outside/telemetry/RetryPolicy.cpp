/*
 * Counts failures per event and decides how long to wait before the next try, or that there should
 * be none. GetNextRetryInterval asks the derived policy for a wait and then tests it against the
 * time left. RetryExponential grants a wait only while the count is below the limit and the error
 * is transient. Callers drive the counts through IncrementRetryCount and ResetRetryCount.
 */
#include "outside/telemetry/RetryPolicy.h"

#include <algorithm>
#include <cmath>

#include "outside/telemetry/EventHubsException.h"
#include "outside/telemetry/RetryExponential.h"
#include "platform/core/Errors.h"

namespace corvalla::outside::telemetry {

void RetryPolicy::IncrementRetryCount(const std::string& eventId) {
    std::lock_guard lock(retryCountsLock_);
    // An unknown event is inserted with 0 first, so its first failure gives 1.
    ++retryCounts_[eventId];
}

void RetryPolicy::ResetRetryCount(const std::string& eventId) {
    std::lock_guard lock(retryCountsLock_);
    // Removing the entry, not zeroing it, keeps the map from growing with finished events. An
    // unknown id does nothing.
    retryCounts_.erase(eventId);
}

int RetryPolicy::GetRetryCount(const std::string& eventId) const {
    std::lock_guard lock(retryCountsLock_);
    const auto found = retryCounts_.find(eventId);
    return found == retryCounts_.end() ? 0 : found->second;
}

bool RetryPolicy::IsRetryableException(std::exception_ptr exception) {
    if (!exception) {
        throw platform::core::ArgumentNullError("exception");
    }
    try {
        // An exception_ptr does not reveal its type, so the error is thrown again and sorted by
        // the catch clauses.
        std::rethrow_exception(exception);
    } catch (const EventHubsException& e) {
        return e.IsTransient();
    } catch (...) {
        return false;
    }
}

std::optional<IRetryPolicy::Duration> RetryPolicy::GetNextRetryInterval(const std::string& clientId,
                                                                        std::exception_ptr lastException,
                                                                        Duration remainingTime) {
    const auto wait = OnGetNextRetryInterval(clientId, std::move(lastException));
    std::lock_guard lock(serverBusySync_);
    if (!wait) {
        return std::nullopt;
    }
    const double remaining = std::chrono::duration<double>(remainingTime).count();
    // A short wait is raised to the tolerance for this comparison only. With a wait of 2 s, a
    // tolerance of 5 s and 4 s left, there is no retry; with 6 s left the result is still 2 s.
    const double needed = std::max(std::chrono::duration<double>(*wait).count(),
                                   static_cast<double>(HubConfig.TimerToleranceSeconds));
    if (remaining >= needed) {
        return wait;
    }
    return std::nullopt;
}

RetryExponential::RetryExponential(DataPlatformConfig hubConfig) : RetryPolicy(std::move(hubConfig)) {
    // The checks read HubConfig because the parameter has already been moved into the base class.
    // Zero is accepted for both bounds.
    if (HubConfig.DefaultRetryMinimumBackoffSeconds < 0) {
        throw platform::core::ArgumentOutOfRangeError("hubConfig.DefaultRetryMinBackoff",
                                                      "Timeout must be positive");
    }
    if (HubConfig.DefaultRetryMaximumBackoffSeconds < 0) {
        throw platform::core::ArgumentOutOfRangeError("hubConfig.DefaultRetryMaxBackoff",
                                                      "Timeout must be positive");
    }
    minimumBackoff_ = HubConfig.DefaultRetryMinimumBackoff();
    maximumBackoff_ = HubConfig.DefaultRetryMaximumBackoff();
    const double span = static_cast<double>(HubConfig.DefaultRetryMaximumBackoffSeconds -
                                            HubConfig.DefaultRetryMinimumBackoffSeconds);
    // With one attempt (or none) there is no retry, and ln(1) would divide by zero.
    if (span > 0.0 && HubConfig.MaximumRetryCount > 1) {
        retryFactor_ = std::log(span) / std::log(static_cast<double>(HubConfig.MaximumRetryCount));
    }
}

std::optional<IRetryPolicy::Duration> RetryExponential::OnGetNextRetryInterval(
    const std::string& clientId, std::exception_ptr lastException) {
    // The count is looked up under clientId, so the caller must pass the same id that it gave to
    // IncrementRetryCount.
    const int count = GetRetryCount(clientId);
    // The limit is tested first, so a null exception throws only while tries are left.
    if (count >= HubConfig.MaximumRetryCount || !IsRetryableException(std::move(lastException))) {
        return std::nullopt;
    }
    const double d = std::pow(retryFactor_, count);
    // Whole seconds and the fraction are converted separately to milliseconds: 2.25 gives 2000 +
    // 250. With a minimum of 1 s that makes 3250 ms, which a maximum of 3 s cuts to 3000 ms.
    const double whole = std::trunc(d);
    const auto milliseconds =
        static_cast<long long>(whole) * 1000 + static_cast<long long>(std::trunc((d - whole) * 1000.0));
    // If the maximum is configured below the minimum, the minimum serves as the cap, so the wait
    // never falls under it.
    return std::min(minimumBackoff_ + Duration(milliseconds), std::max(maximumBackoff_, minimumBackoff_));
}

}  // namespace corvalla::outside::telemetry
