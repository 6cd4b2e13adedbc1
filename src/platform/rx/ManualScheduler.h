#pragma once

#include <chrono>

#include "platform/rx/TimerQueueScheduler.h"

namespace corvalla::platform::rx {

// A scheduler for tests: both clocks move only when the test moves them, each on its own.
//   scheduler->AdvanceScaled(1s);        // scaled clock: runs the timers that came due
//   scheduler->AdvanceWallClock(10min);  // wall clock only: no timer runs
class ManualScheduler final : public TimerQueueScheduler {
public:
    // 2025-01-01T00:00:00Z unless told otherwise.
    ManualScheduler() : wallNow_(WallClock::time_point(std::chrono::seconds(1735689600))) {}
    explicit ManualScheduler(WallClock::time_point wallStart) : wallNow_(wallStart) {}

    WallClock::time_point Now() const override { return wallNow_; }

    void SetNow(WallClock::time_point now) { wallNow_ = now; }
    template <class Rep, class Period>
    void AdvanceWallClock(std::chrono::duration<Rep, Period> delta) {
        wallNow_ += std::chrono::duration_cast<WallClock::duration>(delta);
    }

private:
    WallClock::time_point wallNow_;
};

}  // namespace corvalla::platform::rx
