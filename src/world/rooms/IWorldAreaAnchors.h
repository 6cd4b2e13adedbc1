#pragma once

#include "platform/core/Vector.h"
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
    // The world position of the area's anchor (where the camera looks at the area);
    // InvalidOperationError when the world has no anchor for it.
    virtual platform::core::Vector3 GetAreaAnchorPosition(world::AreaType areaType) const = 0;
};

}  // namespace corvalla::world::rooms
