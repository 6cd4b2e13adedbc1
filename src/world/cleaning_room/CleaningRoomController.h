#pragma once

#include "world/rooms/RoomController.h"

namespace corvalla::world::cleaning_room {

using CleaningRoomController = rooms::AreaRoomController<world::AreaType::Cleaning>;

}  // namespace corvalla::world::cleaning_room
