#pragma once

#include "world/dining_room/ITableQueueProvider.h"

namespace corvalla::world::dining_room {

// Tables that asked for the bill; waiters take them.
class IBillQueueProvider : public virtual ITableQueueProvider {};

}  // namespace corvalla::world::dining_room
