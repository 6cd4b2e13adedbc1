#pragma once

#include "world/AreaType.h"

namespace corvalla::world::rooms {

// Each area's unlock price and whether it is open from the start (the Rooms design table).
class IRoomUnlockData {
public:
    virtual ~IRoomUnlockData() = default;

    virtual double GetUnlockCost(AreaType areaType) const = 0;
    virtual bool StartUnlocked(AreaType areaType) const = 0;
};

}  // namespace corvalla::world::rooms
