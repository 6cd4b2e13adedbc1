#pragma once

#include "world/dining_room/ITableQueueProvider.h"

namespace corvalla::world::dining_room {

// Dirty tables; cleaners take them.
class ICleaningQueueProvider : public virtual ITableQueueProvider {};

}  // namespace corvalla::world::dining_room
