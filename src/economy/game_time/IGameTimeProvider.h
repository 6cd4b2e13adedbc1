#pragma once

#include <cstdint>

#include "economy/game_time/GameTimePhase.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::economy::game_time {

// The game clock as the game reads it.
class IGameTimeProvider {
public:
    virtual ~IGameTimeProvider() = default;

    // The time of day, 0:00 up to 24:00 (the stored property).
    virtual const platform::rx::IReadOnlyReactiveProperty<platform::time::TimeSpan>& GameTime() const = 0;
    // The hour of the time of day, 0..23.
    virtual const platform::rx::IReadOnlyReactiveProperty<int>& Hours() const = 0;
    // The completed game days (the stored property).
    virtual const platform::rx::IReadOnlyReactiveProperty<std::uint32_t>& TotalDays() const = 0;
    // The minute within the hour, 0..59.
    virtual const platform::rx::IReadOnlyReactiveProperty<int>& Minutes() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<GameTimePhase>& Phase() const = 0;
    // The game time that passes in that many real seconds (to the millisecond).
    virtual platform::time::TimeSpan RealTimeToGameTime(double seconds) const = 0;
    // The real time that many game minutes take.
    virtual platform::time::TimeSpan GameTimeToRealTime(int minutes) const = 0;
};

}  // namespace corvalla::economy::game_time
