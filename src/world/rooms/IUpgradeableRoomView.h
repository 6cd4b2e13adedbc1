#pragma once

namespace corvalla::world::rooms {

// The in-world view of an area's components (a room's or a table's), as the world's controllers
// handle it: the world view places it, the component visuals and the panel opener attach to it.
class IUpgradeableRoomView {
public:
    virtual ~IUpgradeableRoomView() = default;
    // Shows the locked or the unlocked objects.
    virtual void SetIsUnlocked(bool isUnlocked) = 0;
};

}  // namespace corvalla::world::rooms
