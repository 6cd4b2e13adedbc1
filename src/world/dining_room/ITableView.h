#pragma once

#include "world/rooms/IUpgradeableRoomView.h"

namespace corvalla::world::dining_room {

// A table's in-world view: its component view and the marker shown while it is dirty.
class ITableView {
public:
    virtual ~ITableView() = default;
    virtual rooms::IUpgradeableRoomView& UpgradeableRoomView() = 0;
    virtual void SetIsDirty(bool isDirty) = 0;
};

}  // namespace corvalla::world::dining_room
