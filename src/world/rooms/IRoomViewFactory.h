#pragma once

#include <memory>

#include "world/AreaType.h"
#include "world/rooms/IUpgradeableRoomView.h"

namespace corvalla::world::rooms {

// Makes a new instance of a room's view template, one per room controller.
class IRoomViewFactory {
public:
    virtual ~IRoomViewFactory() = default;
    virtual std::shared_ptr<IUpgradeableRoomView> CreateRoomView(world::AreaType areaType) = 0;
};

}  // namespace corvalla::world::rooms
