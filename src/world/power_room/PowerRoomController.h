#pragma once

#include "world/rooms/RoomController.h"

namespace corvalla::world::power_room {

using PowerRoomController = rooms::AreaRoomController<world::AreaType::Power>;

}  // namespace corvalla::world::power_room
