#pragma once

#include "world/street/StreetLane.h"

namespace corvalla::world::street {

// The two lanes of the street, read by the car spawner when it starts.
class IStreetLanes {
public:
    virtual ~IStreetLanes() = default;
    virtual StreetLane LeftStreet() const = 0;
    virtual StreetLane RightStreet() const = 0;
};

}  // namespace corvalla::world::street
