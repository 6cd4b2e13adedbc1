/*
 * Checks the configured fallback wait and converts it to a time span once, at construction.
 */
#include "outside/rewarded_video/AdConfig.h"

#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::outside::rewarded_video {

namespace {

platform::time::TimeSpan ToDuration(double seconds) {
    // NaN fails both comparisons, so it needs the isfinite check. The limits 0 and 86400
    // themselves are accepted; the message repeats the maximum as text and must change with it.
    if (!std::isfinite(seconds) || seconds < 0.0 || seconds > AdConfig::MaxDummyAdDurationSeconds) {
        throw platform::core::ArgumentOutOfRangeError(
            "dummyAdDuration", "The fallback wait must be a number of seconds from 0 to 86400");
    }
    return platform::time::TimeSpan::FromSeconds(seconds);
}

}  // namespace

AdConfig::AdConfig(double dummyAdDurationSeconds) : dummyAdDuration_(ToDuration(dummyAdDurationSeconds)) {}

}  // namespace corvalla::outside::rewarded_video
