#pragma once

#include "world/rooms/RoomController.h"

namespace corvalla::world::bathroom {

using BathroomRoomController = rooms::AreaRoomController<world::AreaType::Bathroom>;

}  // namespace corvalla::world::bathroom
