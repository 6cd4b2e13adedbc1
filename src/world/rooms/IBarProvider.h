#pragma once

#include "world/rooms/IRoomProvider.h"

namespace corvalla::world::rooms {

// The milkshake bar: a room without content yet.
class IBarProvider : public virtual IRoomProvider {};

}  // namespace corvalla::world::rooms
