#pragma once

#include "world/AreaType.h"

namespace corvalla::world::rooms {

// Each area's unlock price and whether it is open from the start.
class IRoomUnlockData {
public:
    virtual ~IRoomUnlockData() = default;
    virtual double GetUnlockCost(world::AreaType areaType) const = 0;
    virtual bool StartUnlocked(world::AreaType areaType) const = 0;
};

}  // namespace corvalla::world::rooms
