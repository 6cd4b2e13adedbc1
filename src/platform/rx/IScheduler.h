#pragma once

#include <chrono>
#include <functional>

#include "platform/rx/IDisposable.h"

namespace corvalla::platform::rx {

// The main-thread scheduler behind every timer of the game. It has two clocks:
// - Now(): the wall-clock UTC time (real time; keeps running while the game is paused).
// - ScaledTime(): the engine's scaled time, advanced by the frame loop by frame delta times time
//   scale. It stands still while the game is paused or the time scale is 0, and so do all timers.
//
// Scheduled actions run on a later pump of the frame loop, never inside the call that scheduled
// them, in due-time order (ties in scheduling order). Features get the scheduler injected.
class IScheduler {
public:
    using WallClock = std::chrono::system_clock;
    using Duration = std::chrono::nanoseconds;

    virtual ~IScheduler() = default;

    virtual WallClock::time_point Now() const = 0;
    // Scaled time since the scheduler started.
    virtual Duration ScaledTime() const = 0;
    double ScaledSeconds() const { return std::chrono::duration<double>(ScaledTime()).count(); }

    // Runs the action once the scaled clock has advanced by dueIn (a negative delay counts as 0).
    // Disposing the result cancels the action if it has not run yet.
    virtual DisposablePtr ScheduleAfter(Duration dueIn, std::function<void()> action) = 0;

    // Any std::chrono duration, e.g. std::chrono::duration<double>(0.5) or 250ms.
    template <class Rep, class Period>
    DisposablePtr Schedule(std::chrono::duration<Rep, Period> dueIn, std::function<void()> action) {
        return ScheduleAfter(ToDuration(dueIn), std::move(action));
    }

    template <class Rep, class Period>
    static Duration ToDuration(std::chrono::duration<Rep, Period> value) {
        return std::chrono::round<Duration>(std::chrono::duration<double, Period>(value));
    }
};

}  // namespace corvalla::platform::rx
