#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::world::cleaning_room {

class ICleaningRoomProvider {
public:
    virtual ~ICleaningRoomProvider() = default;
    // The cleaning time of one table in real seconds; publishes each change.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& DurationSeconds() const = 0;
};

}  // namespace corvalla::world::cleaning_room
