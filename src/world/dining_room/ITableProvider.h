#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "world/IBaseIncomeAmountProvider.h"
#include "world/dining_room/TableType.h"
#include "world/rooms/IUnlockableFeatureProvider.h"

namespace corvalla::world::dining_room {

// One dining table as guests and panels read it.
class ITableProvider : public virtual rooms::IUnlockableFeatureProvider,
                       public virtual IBaseIncomeAmountProvider {
public:
    virtual TableType DiningTableType() const = 0;
    // The boosted income per served group.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& IncomeAmount() const = 0;
    // The eating time of a group in real seconds.
    virtual double DurationSeconds() const = 0;
};

}  // namespace corvalla::world::dining_room
