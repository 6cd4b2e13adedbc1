#pragma once

#include <memory>
#include <vector>

#include "world/interactions/IInteractionResolver.h"
#include "world/interactions/ITableInteractionProvider.h"

namespace corvalla::world::dining_room {

// The finder of the dining tables (kind Table) with the tables' machines.
class ITableInteractionResolver : public virtual interactions::IInteractionResolver {
public:
    // Every table's service machine, in record order.
    virtual const std::vector<std::shared_ptr<interactions::ITableInteractionProvider>>& GetAllInteractions()
        const = 0;
    // Whether any table is neither Empty nor Dirty.
    virtual bool IsAnyInteractionOccupied() const = 0;
};

}  // namespace corvalla::world::dining_room
