#pragma once

#include "platform/rx/TimerQueueScheduler.h"

namespace corvalla::platform::rx {

// The game's one scheduler: wall clock from the system (UTC), timers on the engine's scaled clock.
//
// Driving it, once per frame, from the engine's frame loop (single thread):
//
//   frames.RunUpdate();                               // FrameClock: update streams
//   scheduler.AdvanceScaled(std::chrono::duration<double>(deltaSeconds * timeScale));
//                                                     // runs every timer that came due, in order
//   ... tweens ...
//   frames.RunLateUpdate();                           // late-update streams
//
// While paused (or at time scale 0) pass a zero delta: timers stand still. Clamp the first delta
// after a resume so a long absence does not replay hours of ticks. Install an error handler that
// logs at Error; exceptions of timer actions are caught and reported there.
class MainThreadScheduler final : public TimerQueueScheduler {
public:
    WallClock::time_point Now() const override { return WallClock::now(); }
};

}  // namespace corvalla::platform::rx
