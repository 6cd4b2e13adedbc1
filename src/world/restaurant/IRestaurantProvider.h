#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::world::restaurant {

// When the restaurant is open and may receive guests, from the clock's time of day. Each flag
// gives its current value to a new subscriber and then publishes only changes.
class IRestaurantProvider {
public:
    virtual ~IRestaurantProvider() = default;

    // The length of the opening hours in game minutes (CloseAtMinute - OpenAtMinute).
    virtual int OpenMinutes() const = 0;
    // Strictly between the opening and the closing minute; no wrap over midnight.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsOpen() const = 0;
    // The door's look only: closed strictly between its closing and its later opening minute.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsEntranceOpen() const = 0;
    // Open and a host is working.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& CanReceiveGuests() const = 0;
};

}  // namespace corvalla::world::restaurant
