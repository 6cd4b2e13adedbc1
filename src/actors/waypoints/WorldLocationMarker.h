#pragma once

#include "actors/waypoints/IWorldLocation.h"

namespace corvalla::actors::waypoints {

// Marks a waypoint as a named place; None when the place was never set.
class WorldLocationMarker : public IWorldLocation {
public:
    explicit WorldLocationMarker(WorldLocation location = WorldLocation::None) : location_(location) {}

    WorldLocation Location() const override { return location_; }

private:
    WorldLocation location_;
};

}  // namespace corvalla::actors::waypoints
