#pragma once

namespace corvalla::world::interactions {

// Where a dining table is on the road of one guest group.
enum class TableInteractionState : int {
    Empty = 0,
    Occupied = 1,
    WaitingForMeal = 2,
    Served = 3,
    WaitingForBill = 4,
    Billed = 5,
    Dirty = 6,
    Cleaning = 7,
};

}  // namespace corvalla::world::interactions
