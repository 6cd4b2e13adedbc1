#pragma once

#include "actors/waypoints/WorldLocation.h"

namespace corvalla::actors::waypoints {

// The named place a waypoint stands for.
class IWorldLocation {
public:
    virtual ~IWorldLocation() = default;

    virtual WorldLocation Location() const = 0;
};

}  // namespace corvalla::actors::waypoints
