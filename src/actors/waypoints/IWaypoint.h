#pragma once

#include <string>
#include <vector>

#include "actors/waypoints/IInteractionPoint.h"
#include "actors/waypoints/IWorldLocation.h"
#include "platform/core/Vector.h"

namespace corvalla::actors::waypoints {

// One node of the waypoint graph. Waypoints belong to the navigation grid, which lives as long
// as the game scene; everyone else holds them by plain pointer and compares them by identity,
// never by position.
class IWaypoint {
public:
    virtual ~IWaypoint() = default;

    // Whether the waypoint may be part of a path.
    virtual bool Traversable() const = 0;
    // World position of the waypoint.
    virtual platform::core::Vector3 Position() const = 0;
    // The waypoints reachable in one step, in authored order. Connections are one-way: a pair
    // reachable both ways lists each other.
    virtual const std::vector<IWaypoint*>& Connections() const = 0;
    // The named place this waypoint stands for, or null.
    virtual IWorldLocation* WorldLocation() const = 0;
    // The interaction spot on this waypoint, or null.
    virtual IInteractionPoint* InteractionPoint() const = 0;
    // Authored name, for logs and tools.
    virtual const std::string& Name() const = 0;
};

}  // namespace corvalla::actors::waypoints
