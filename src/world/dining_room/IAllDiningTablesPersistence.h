#pragma once

#include <memory>
#include <vector>

#include "world/dining_room/IDiningTablePersistence.h"

namespace corvalla::world::dining_room {

class IAllDiningTablesPersistence {
public:
    virtual ~IAllDiningTablesPersistence() = default;
    // One per table record, in the order the dining room matches them to table spots.
    virtual const std::vector<std::shared_ptr<IDiningTablePersistence>>& DiningTablePersistences() const = 0;
};

}  // namespace corvalla::world::dining_room
