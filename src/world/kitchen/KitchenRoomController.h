#pragma once

#include "world/rooms/RoomController.h"

namespace corvalla::world::kitchen {

using KitchenRoomController = rooms::AreaRoomController<world::AreaType::Kitchen>;

}  // namespace corvalla::world::kitchen
