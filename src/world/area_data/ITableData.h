#pragma once

#include "world/dining_room/TableType.h"

namespace corvalla::world::area_data {

// Seats per table type and the unlock price of the n-th table of a type.
class ITableData {
public:
    virtual ~ITableData() = default;

    // The seats of a table of that type (the group size it takes); KeyNotFoundError without a row.
    virtual int GetActorSlotAmount(dining_room::TableType tableType) const = 0;
    // The most tables of that type: its number of unlock-cost rows; KeyNotFoundError without any.
    virtual int GetMaxSlots(dining_room::TableType tableType) const = 0;
    // The price of the table with that ordinal (from 1). KeyNotFoundError for a type without rows,
    // InvalidOperationError for a slot no row of the type has.
    virtual double GetUnlockCost(dining_room::TableType tableType, int slot) const = 0;
};

}  // namespace corvalla::world::area_data
