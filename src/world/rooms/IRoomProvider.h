#pragma once

#include "world/AreaType.h"
#include "world/rooms/IUnlockableFeatureProvider.h"

namespace corvalla::world::rooms {

// A room: an unlockable area with a price and a power need.
class IRoomProvider : public virtual IUnlockableFeatureProvider {
public:
    virtual world::AreaType AreaType() const = 0;
    // The unlock price from the rooms design table.
    virtual double Cost() const = 0;
    // The room's power need as last set by the room.
    virtual int RequiredPower() const = 0;
};

}  // namespace corvalla::world::rooms
