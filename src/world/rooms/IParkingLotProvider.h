#pragma once

#include "world/rooms/IRoomProvider.h"

namespace corvalla::world::rooms {

// The parking lot: a room without content yet.
class IParkingLotProvider : public virtual IRoomProvider {};

}  // namespace corvalla::world::rooms
