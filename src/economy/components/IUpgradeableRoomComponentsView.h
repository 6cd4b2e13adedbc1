#pragma once

#include "platform/core/Vector.h"

namespace corvalla::economy::components {

// The sprites of an area's components in the world, by component id: each shows its component's
// level, and one component at a time may flash while the player looks at it in the upgrades tab.
// Every call throws InvalidOperationError for an id the view has no sprites for.
class IUpgradeableRoomComponentsView {
public:
    virtual ~IUpgradeableRoomComponentsView() = default;

    // Shows the level's look on every sprite of the component and ends its flash.
    virtual void UpdateComponent(int componentId, int level) = 0;
    // Flashes the component: the look of currentLevel, or of nextLevel as a preview while
    // currentLevel is 0 or below, in the owned or the not-owned flash colour.
    virtual void Highlight(int componentId, int currentLevel, int nextLevel) = 0;
    virtual void StopHighlight(int componentId, int currentLevel) = 0;
    // Where the component's first sprite stands.
    virtual platform::core::Vector3 GetPositionOfFirstItemForComponent(int componentId) const = 0;
    // The centre of the box around all the component's sprites.
    virtual platform::core::Vector3 GetFocusPointForComponent(int componentId) const = 0;
    // Shows the area's locked or its unlocked objects.
    virtual void SetIsUnlocked(bool isUnlocked) = 0;
};

}  // namespace corvalla::economy::components
