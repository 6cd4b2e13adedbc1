#pragma once

#include "platform/time/TimeSpan.h"

namespace corvalla::economy::game_time {

// The clock face: shows the time of day.
class IGameTimeClockView {
public:
    virtual ~IGameTimeClockView() = default;
    virtual void SetTime(platform::time::TimeSpan time) = 0;
};

}  // namespace corvalla::economy::game_time
