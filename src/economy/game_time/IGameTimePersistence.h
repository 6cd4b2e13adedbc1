#pragma once

#include <cstdint>

#include "platform/rx/ReactiveProperty.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::economy::game_time {

// The stored clock: the time of day and the completed game days, written into the record at once.
class IGameTimePersistence {
public:
    virtual ~IGameTimePersistence() = default;

    virtual platform::rx::ReactiveProperty<platform::time::TimeSpan>& GameTime() = 0;
    virtual platform::rx::ReactiveProperty<std::uint32_t>& TotalDays() = 0;
};

}  // namespace corvalla::economy::game_time
