/*
 * Converts the injected scheduler's current time to a DateTime at each call and caches nothing, so
 * event times follow whatever clock that scheduler uses.
 */
#pragma once

#include <memory>

#include "outside/telemetry/ICurrentTimeProvider.h"
#include "platform/rx/IScheduler.h"

namespace corvalla::outside::telemetry {

// The scheduler's wall clock, as a UTC date.
class CurrentTimeProvider final : public ICurrentTimeProvider {
public:
    // The scheduler must not be null, as NowUtcDateTime uses it without a check.
    explicit CurrentTimeProvider(std::shared_ptr<platform::rx::IScheduler> scheduler)
        : scheduler_(std::move(scheduler)) {}

    platform::time::DateTime NowUtcDateTime() const override {
        return platform::time::DateTime::FromTimePoint(scheduler_->Now());
    }

private:
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
};

}  // namespace corvalla::outside::telemetry
