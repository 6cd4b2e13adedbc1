#pragma once

#include "world/AreaType.h"
#include "world/dining_room/TableType.h"
#include "world/rooms/IUpgradeableRoomView.h"

namespace corvalla::world::rooms {

// Where the world view puts the areas' views.
class IWorldAreaAnchors {
public:
    virtual ~IWorldAreaAnchors() = default;

    // Parents the view under the anchor of the area, without keeping its world position.
    virtual void PlaceUnderAreaAnchor(IUpgradeableRoomView& view, world::AreaType areaType) = 0;
    // Moves the view to the next free table location of the type, which is taken for good.
    virtual void PlaceAtNextTableLocation(IUpgradeableRoomView& view, dining_room::TableType tableType) = 0;
};

}  // namespace corvalla::world::rooms
