#pragma once

#include "world/dining_room/ITableQueueProvider.h"

namespace corvalla::world::dining_room {

// Tables that ordered; chefs take them.
class IKitchenQueueProvider : public virtual ITableQueueProvider {};

}  // namespace corvalla::world::dining_room
