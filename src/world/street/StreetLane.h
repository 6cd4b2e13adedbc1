#pragma once

#include "platform/core/Vector.h"

namespace corvalla::world::street {

// One lane of the street in front of the restaurant: cars enter at StartAt and leave at EndAt.
struct StreetLane {
    platform::core::Vector3 StartAt;
    platform::core::Vector3 EndAt;

    // Whether a car on this lane drives towards smaller x (the art then faces left).
    bool DrivesLeft() const { return EndAt.x < StartAt.x; }
};

}  // namespace corvalla::world::street
