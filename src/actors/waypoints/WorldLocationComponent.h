#pragma once

#include "actors/waypoints/IWorldLocation.h"
#include "platform/engine/Component.h"

namespace corvalla::actors::waypoints {

// The named place of a waypoint (where guests enter, where a staff kind arrives) on the waypoint's
// scene object; None when the waypoint stands for no place.
class WorldLocationComponent final : public platform::engine::Component, public IWorldLocation {
public:
    explicit WorldLocationComponent(WorldLocation location = WorldLocation::None) : location_(location) {}

    WorldLocation Location() const override { return location_; }

private:
    WorldLocation location_;
};

}  // namespace corvalla::actors::waypoints
