/*
 * Measures how much of a time budget is left, so that several steps can share one timeout. The
 * clock starts in the constructor or, if that was not asked for, at the first call of
 * RemainingTime. The largest duration stands for no limit.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/rx/IScheduler.h"

namespace corvalla::outside::telemetry {

// A deadline on the framework's clock (real time since start, immune to changes of the wall
// clock and to the game's time scale).
class TimeoutHelper {
public:
    using Duration = std::chrono::milliseconds;

    TimeoutHelper(Duration timeout, bool startTimeout, std::shared_ptr<platform::rx::IScheduler> scheduler)
        : originalTimeout_(timeout), scheduler_(std::move(scheduler)) {
        // An unlimited timeout counts as already set, so SetDeadline never adds the largest
        // duration to the clock, which would overflow.
        deadlineSet_ = timeout == Duration::max();
        if (startTimeout && !deadlineSet_) {
            SetDeadline();
        }
    }

    Duration OriginalTimeout() const { return originalTimeout_; }

    Duration RemainingTime() {
        if (!deadlineSet_) {
            // The first call starts the clock and therefore returns the full budget.
            SetDeadline();
            return originalTimeout_;
        }
        if (originalTimeout_ == Duration::max()) {
            return Duration::max();
        }
        const auto left = std::chrono::duration_cast<Duration>(deadline_ - scheduler_->ScaledTime());
        // Never negative: with 5 s started at 10 s on the clock, a call at 16 s gives 0, not -1 s.
        return std::max(left, Duration::zero());
    }

private:
    void SetDeadline() {
        deadline_ = scheduler_->ScaledTime() + originalTimeout_;
        deadlineSet_ = true;
    }

    platform::rx::IScheduler::Duration deadline_{};
    bool deadlineSet_ = false;
    Duration originalTimeout_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
};

}  // namespace corvalla::outside::telemetry
