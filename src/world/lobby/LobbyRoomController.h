#pragma once

#include "world/rooms/RoomController.h"

namespace corvalla::world::lobby {

using LobbyRoomController = rooms::AreaRoomController<world::AreaType::Lobby>;

}  // namespace corvalla::world::lobby
