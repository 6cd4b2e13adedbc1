#pragma once

#include "world/dining_room/TableType.h"

namespace corvalla::world::dining_room {

class ITablesUnlockModifier {
public:
    virtual ~ITablesUnlockModifier() = default;
    // Buys the first locked table of the type when the cash covers its price; otherwise nothing.
    virtual void UnlockTable(TableType type) = 0;
};

}  // namespace corvalla::world::dining_room
