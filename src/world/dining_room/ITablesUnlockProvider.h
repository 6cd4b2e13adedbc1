#pragma once

#include "platform/rx/IReadOnlyReactiveDictionary.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/Observable.h"
#include "world/dining_room/TableType.h"

namespace corvalla::world::dining_room {

// Buying dining tables: how many of each type are unlocked, the most there can be, and what the
// next one costs.
class ITablesUnlockProvider {
public:
    virtual ~ITablesUnlockProvider() = default;

    // Unlocked tables per type as last counted here (at construction and after each purchase).
    virtual const platform::rx::IReadOnlyReactiveDictionary<TableType, int>& UnlockedTables() const = 0;
    // Some table can be bought now: its price is affordable and its type is below its maximum.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& CanBuild() const = 0;
    // The type of each table bought, after the unlock took effect.
    virtual platform::rx::Observable<TableType> OnTableUnlocked() const = 0;
    virtual int GetUnlockedAmount(TableType type) const = 0;
    virtual int GetMaxTableSlots(TableType type) const = 0;
    virtual bool HasMaxTables(TableType type) const = 0;
    // 0 at the maximum, else the design price of table number unlocked + 1.
    virtual double GetUnlockCost(TableType type) const = 0;
};

}  // namespace corvalla::world::dining_room
