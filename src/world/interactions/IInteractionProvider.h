#pragma once

#include "actors/waypoints/IWaypoint.h"

namespace corvalla::world::interactions {

// One claimable interaction spot: a table, a stove, a queue spot, a toilet. Finders never claim
// a spot; the actor that asked claims it with Occupy and frees it with Leave.
class IInteractionProvider {
public:
    virtual ~IInteractionProvider() = default;

    // The waypoint the actor walks to; its interaction point carries the occupied flag.
    virtual actors::waypoints::IWaypoint* Waypoint() const = 0;
    // Whether the spot may be claimed now.
    virtual bool IsAvailable() const = 0;
    // How many persons the spot takes: the slot amount of the waypoint's interaction point.
    virtual int Capacity() const = 0;
    virtual void Occupy() = 0;
    virtual void Leave() = 0;
};

}  // namespace corvalla::world::interactions
