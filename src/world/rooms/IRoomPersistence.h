#pragma once

#include <memory>
#include <vector>

#include "economy/components/IUpgradeableComponentPersistence.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/AreaType.h"

namespace corvalla::world::rooms {

// One room's savegame record: every value set on IsUnlocked is written into the record at once.
class IRoomPersistence {
public:
    virtual ~IRoomPersistence() = default;

    virtual world::AreaType AreaType() const = 0;
    virtual platform::rx::ReactiveProperty<bool>& IsUnlocked() = 0;
    // One per component record, in record order.
    virtual const std::vector<std::shared_ptr<economy::components::IUpgradeableComponentPersistence>>&
    AllUpgradeableComponentPersistences() const = 0;
};

}  // namespace corvalla::world::rooms
