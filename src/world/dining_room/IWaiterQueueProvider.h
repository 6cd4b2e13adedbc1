#pragma once

#include "world/dining_room/ITableQueueProvider.h"

namespace corvalla::world::dining_room {

// Tables whose meal is cooked; waiters take them.
class IWaiterQueueProvider : public virtual ITableQueueProvider {};

}  // namespace corvalla::world::dining_room
