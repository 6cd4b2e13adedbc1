#pragma once

#include <memory>
#include <vector>

#include "world/AreaType.h"
#include "world/rooms/IRoomPersistence.h"

namespace corvalla::world::rooms {

class IAllRoomsPersistence {
public:
    virtual ~IAllRoomsPersistence() = default;

    // One per room record, in record order.
    virtual const std::vector<std::shared_ptr<IRoomPersistence>>& RoomPersistences() const = 0;
    // The first persistence of that area; InvalidOperationError when the savegame has none.
    virtual std::shared_ptr<IRoomPersistence> GetPersistenceForArea(world::AreaType areaType) const = 0;
};

}  // namespace corvalla::world::rooms
