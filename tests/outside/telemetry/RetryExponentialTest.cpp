/*
 * Checks when a failed send is tried again and how long the wait is. The policy keeps a failure
 * count per event id, and a caller raises that count before asking for the next interval; an empty
 * interval means giving up. Whether there is a wait depends on the count, the kind of error, the
 * time left and the timer tolerance.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "outside/telemetry/EventHubsException.h"
#include "outside/telemetry/RetryExponential.h"
#include "platform/core/Errors.h"

namespace corvalla::outside::telemetry {
namespace {

using namespace std::chrono_literals;
using Duration = IRetryPolicy::Duration;

DataPlatformConfig Config(long long minSeconds, long long maxSeconds, int maxRetries, int tolerance = 1) {
    DataPlatformConfig config;
    config.DefaultRetryMinimumBackoffSeconds = minSeconds;
    config.DefaultRetryMaximumBackoffSeconds = maxSeconds;
    config.MaximumRetryCount = maxRetries;
    config.TimerToleranceSeconds = tolerance;
    return config;
}

std::exception_ptr NetworkFailure() {
    return std::make_exception_ptr(EventHubsCommunicationException("no answer", nullptr));
}

// The waits after each failure of one event, until the policy gives up.
std::vector<std::optional<Duration>> Waits(RetryExponential& policy, std::exception_ptr error, int failures,
                                           Duration remaining = 60s) {
    std::vector<std::optional<Duration>> waits;
    for (int i = 0; i < failures; ++i) {
        // The count goes up before the question, so the first wait is the one for count 1. It
        // lives in the policy under the id "e", so a second call with the same policy carries on
        // from there.
        policy.IncrementRetryCount("e");
        waits.push_back(policy.GetNextRetryInterval("e", error, remaining));
    }
    return waits;
}

TEST(RetryExponentialTest, WaitsGrowFromTheMinimumUntilTheAttemptsAreSpent) {
    struct Case {
        const char* name;
        DataPlatformConfig config;
        std::vector<std::optional<Duration>> waits;
    };
    // The expected waits fit minimum + factor^count, cut to whole milliseconds. For 2 to 62 s and
    // 4 attempts the factor is ln(60) / ln(4) = 2.9534, which gives 2 + 2.953 = 4.953 s, 2 + 8.722
    // = 10.722 s and 2 + 25.762 = 27.762 s. Four attempts leave three waits, since the fourth
    // failure is final.
    const Case cases[] = {
        {"2 to 62 s, 4 attempts", Config(2, 62, 4), {4953ms, 10722ms, 27762ms, std::nullopt}},
        {"one attempt", Config(2, 62, 1), {std::nullopt}},
        {"no attempt", Config(2, 62, 0), {std::nullopt}},
        {"equal bounds", Config(5, 5, 3), {5s, 5s, std::nullopt}},
    };
    for (const Case& c : cases) {
        RetryExponential policy(c.config);
        // Asks once per expected entry, so the final refusal is compared along with the waits.
        EXPECT_EQ(Waits(policy, NetworkFailure(), static_cast<int>(c.waits.size())), c.waits) << c.name;
    }
    EXPECT_NEAR(RetryExponential(Config(2, 62, 4)).RetryFactor(), 2.9534, 1e-4);
    EXPECT_EQ(RetryExponential(Config(2, 62, 1)).RetryFactor(), 0.0) << "no division by ln 1";
}

TEST(RetryExponentialTest, OnlyTransientFailuresThatFitBeforeTheDeadlineAreRetried) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        Duration remaining;
        int tolerance;
        bool retried;
    };
    // The first wait is 4.953 s: it does not fit into 4 s, but it would fit into 30 s, where only
    // the 40 s tolerance rules it out.
    const Case cases[] = {
        {"network failure", NetworkFailure(), 60s, 1, true},
        {"refused token", std::make_exception_ptr(UnauthorizedAccessError(401, "401")), 60s, 1, false},
        {"other error", std::make_exception_ptr(std::runtime_error("500")), 60s, 1, false},
        {"wait longer than the time left", NetworkFailure(), 4s, 1, false},
        {"tolerance above the time left", NetworkFailure(), 30s, 40, false},
    };
    for (const Case& c : cases) {
        RetryExponential policy(Config(2, 62, 4, c.tolerance));
        EXPECT_EQ(Waits(policy, c.error, 1, c.remaining)[0].has_value(), c.retried) << c.name;
    }
}

TEST(RetryExponentialTest, ASuccessForgetsTheCountAndAFinalFailureKeepsIt) {
    // With two attempts the first failure earns a wait and the second does not. The third is
    // refused as well because the count was not reset in between.
    RetryExponential policy(Config(2, 62, 2));
    EXPECT_TRUE(Waits(policy, NetworkFailure(), 1)[0].has_value());
    EXPECT_FALSE(Waits(policy, NetworkFailure(), 1)[0].has_value());
    EXPECT_FALSE(Waits(policy, NetworkFailure(), 1)[0].has_value())
        << "the next send of it makes one attempt";
    policy.ResetRetryCount("e");
    EXPECT_EQ(policy.GetRetryCount("e"), 0);
    EXPECT_TRUE(Waits(policy, NetworkFailure(), 1)[0].has_value());
}

TEST(RetryExponentialTest, NegativeBoundsAndANullErrorAreMisuse) {
    // The message has to be checked as well as the type, so the exception is caught by hand; FAIL
    // is reached only if the constructor accepts the bound.
    try {
        RetryExponential policy(Config(-1, 62, 4));
        FAIL();
    } catch (const platform::core::ArgumentOutOfRangeError& e) {
        EXPECT_NE(std::string(e.what()).find("hubConfig.DefaultRetryMinBackoff"), std::string::npos);
    }
    EXPECT_THROW(RetryExponential(Config(2, -1, 4)), platform::core::ArgumentOutOfRangeError);
    // A null error is reported as misuse and does not simply count as not retryable.
    EXPECT_THROW(RetryPolicy::IsRetryableException(nullptr), platform::core::ArgumentNullError);
}

}  // namespace
}  // namespace corvalla::outside::telemetry
