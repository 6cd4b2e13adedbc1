/*
 * Gives tests a game clock that stands still between calls: SetMinute publishes a new game time to
 * whoever follows it, and the other properties keep their values until a test writes them.
 */
#pragma once

#include <cstdint>

#include "economy/game_time/IGameTimeProvider.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::testing {

// A clock the test sets by hand; one game minute per real second.
class ClockStub final : public game_time::IGameTimeProvider {
public:
    using TimeSpan = platform::time::TimeSpan;

    // A jump is a single change, so followers see nothing of the minutes between; going back is
    // possible too, and the day count does not move.
    void SetMinute(double minuteOfDay) { time.SetValue(TimeSpan::FromMinutes(minuteOfDay)); }

    const platform::rx::IReadOnlyReactiveProperty<TimeSpan>& GameTime() const override { return time; }
    // Hours and Minutes share one property and stay at 0 whatever SetMinute is given.
    const platform::rx::IReadOnlyReactiveProperty<int>& Hours() const override { return zero; }
    const platform::rx::IReadOnlyReactiveProperty<std::uint32_t>& TotalDays() const override { return days; }
    const platform::rx::IReadOnlyReactiveProperty<int>& Minutes() const override { return zero; }
    const platform::rx::IReadOnlyReactiveProperty<game_time::GameTimePhase>& Phase() const override {
        return phase;
    }
    TimeSpan RealTimeToGameTime(double seconds) const override {
        // 1440 real seconds become 86,400 game seconds, which is one day.
        return TimeSpan::FromSeconds(seconds * 60.0);
    }
    TimeSpan GameTimeToRealTime(int minutes) const override { return TimeSpan::FromSeconds(minutes); }

    platform::rx::ReactiveProperty<TimeSpan> time{TimeSpan()};
    platform::rx::ReactiveProperty<int> zero{0};
    platform::rx::ReactiveProperty<std::uint32_t> days{0};
    platform::rx::ReactiveProperty<game_time::GameTimePhase> phase{game_time::GameTimePhase::Dawn};
};

}  // namespace corvalla::economy::testing
