#pragma once

#include <memory>
#include <vector>

#include "economy/components/IUpgradeableComponentPersistence.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/dining_room/TableType.h"

namespace corvalla::world::dining_room {

// One dining table's savegame record: every value set on IsUnlocked is written into it at once.
class IDiningTablePersistence {
public:
    virtual ~IDiningTablePersistence() = default;

    virtual TableType DiningTableType() const = 0;
    virtual platform::rx::ReactiveProperty<bool>& IsUnlocked() = 0;
    // One per component record, in record order.
    virtual const std::vector<std::shared_ptr<economy::components::IUpgradeableComponentPersistence>>&
    AllUpgradeableComponentPersistences() const = 0;
};

}  // namespace corvalla::world::dining_room
