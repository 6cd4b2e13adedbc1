#pragma once

#include "world/rooms/IRoomProvider.h"

namespace corvalla::world::power_room {

// The generator room; its maximum power is read from the power budget.
class IPowerRoomProvider : public virtual rooms::IRoomProvider {};

}  // namespace corvalla::world::power_room
