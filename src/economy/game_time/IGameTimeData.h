#pragma once

#include "economy/game_time/GameTimePhase.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::economy::game_time {

// The clock's design values.
class IGameTimeData {
public:
    virtual ~IGameTimeData() = default;

    // The game time one clock tick adds: one minute.
    virtual platform::time::TimeSpan GetIncrementPerTick() const = 0;
    // Real seconds per clock tick.
    virtual float GetTickIntervalSeconds() const = 0;
    // The phase of a time of day (0:00 to 24:00): its minute rounded to the nearest whole minute,
    // halves to the even one. A time outside the day throws ArgumentOutOfRangeError naming "time".
    virtual GameTimePhase GetPhase(platform::time::TimeSpan time) const = 0;
    // The latest start among the phase's ranges; a phase without a range throws InvalidOperationError.
    virtual platform::time::TimeSpan GetPhaseStart(GameTimePhase phase) const = 0;
};

}  // namespace corvalla::economy::game_time
