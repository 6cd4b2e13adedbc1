#pragma once

#include "world/rooms/IUnlockableFeatureModifier.h"

namespace corvalla::world::dining_room {

// Unlocking a table sets its flag without a price; the table unlocks take the price.
class ITableModifier : public virtual rooms::IUnlockableFeatureModifier {};

}  // namespace corvalla::world::dining_room
