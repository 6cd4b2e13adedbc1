#pragma once

#include <memory>

#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "platform/rx/IDisposable.h"
#include "world/rooms/IUnlockableFeatureProvider.h"
#include "world/rooms/IUpgradeableRoomView.h"

namespace corvalla::world::rooms {

// The controllers other features attach to an area's in-world view. Each returned object lives
// until the caller disposes it (the caller adds it to its bag).
class IAreaViewControllers {
public:
    virtual ~IAreaViewControllers() = default;

    // The view's button that opens the area management panel for this area.
    virtual platform::rx::DisposablePtr CreatePanelOpener(
        IUpgradeableRoomView& view,
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
        std::shared_ptr<IUnlockableFeatureProvider> unlockFlag) = 0;
    // The in-world visuals of the area's components (sprites per level, locked objects).
    virtual platform::rx::DisposablePtr CreateComponentVisuals(
        std::shared_ptr<IUnlockableFeatureProvider> unlockFlag,
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
        IUpgradeableRoomView& view) = 0;
};

}  // namespace corvalla::world::rooms
