#pragma once

#include <memory>

#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "world/AreaType.h"
#include "world/rooms/IRoomProvider.h"

namespace corvalla::world::rooms {

class RoomModel;

// The rooms of the game scene by area type, and the upgradeable components of the rooms that
// have them. The dining room and the office are no rooms; the tables' components are not listed.
class IRoomCollectionProvider {
public:
    virtual ~IRoomCollectionProvider() = default;

    // The room as RoomModel (null when the room is not one). ArgumentOutOfRangeError naming
    // "areaType" for an area without a room.
    virtual std::shared_ptr<RoomModel> GetRoomModel(world::AreaType areaType) const = 0;
    // ArgumentOutOfRangeError naming "areaType" for an area without a room.
    virtual std::shared_ptr<IRoomProvider> GetRoomProvider(world::AreaType areaType) const = 0;
    // ArgumentOutOfRangeError naming "areaType" for an area without components.
    virtual std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>
    GetAreaUpgradeableComponentsCollectionProvider(world::AreaType areaType) const = 0;
};

}  // namespace corvalla::world::rooms
