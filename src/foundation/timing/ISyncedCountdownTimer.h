#pragma once

#include <chrono>
#include <cstdint>

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/IScheduler.h"

namespace corvalla::foundation::timing {

// A countdown to a wall-clock end that stays right across pauses: it recomputes the time left
// from the clock on every refresh and on every resume instead of counting ticks.
class ISyncedCountdownTimer {
public:
    using TimePoint = platform::rx::IScheduler::WallClock::time_point;  // UTC
    using Duration = platform::rx::IScheduler::Duration;

    virtual ~ISyncedCountdownTimer() = default;

    // The running countdown's bounds; TimePoint::min() when none runs.
    virtual TimePoint StartTimestamp() const = 0;
    virtual TimePoint EndTimestamp() const = 0;
    // How often the time left is recomputed (330 ms unless changed); read when a countdown starts.
    virtual Duration RefreshInterval() const = 0;
    virtual void SetRefreshInterval(Duration interval) = 0;
    // Whole seconds left, rounded up; 0 when idle or expired.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int64_t>& SecondsLeft() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsExpired() const = 0;

    // From now to the given end, or to now plus the given seconds.
    virtual void StartFromNow(TimePoint endTimestamp) = 0;
    virtual void StartFromNow(std::int64_t endInSecondsFromNow) = 0;
    // Replaces a running countdown; a start after the end is ignored.
    virtual void Start(TimePoint startTimestamp, TimePoint endTimestamp) = 0;
};

}  // namespace corvalla::foundation::timing
