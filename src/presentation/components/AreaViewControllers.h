#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "presentation/components/UpgradeableRoomController.h"
#include "world/rooms/IAreaViewControllers.h"

namespace corvalla::presentation::components {

// Attaches the component visuals to every drawn room and table view. The in-world button that
// opens an area's management panel comes with the panel; until then a view gets none.
class AreaViewControllers final : public world::rooms::IAreaViewControllers {
public:
    using Dependencies = platform::di::Deps<UpgradeableRoomController::Factory>;
    explicit AreaViewControllers(std::shared_ptr<UpgradeableRoomController::Factory> componentVisuals)
        : componentVisuals_(std::move(componentVisuals)) {}

    platform::rx::DisposablePtr CreatePanelOpener(
        world::rooms::IUpgradeableRoomView& view,
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
        std::shared_ptr<world::rooms::IUnlockableFeatureProvider> unlockFlag) override;
    // A view that draws no components (a headless one) gets no controller.
    platform::rx::DisposablePtr CreateComponentVisuals(
        std::shared_ptr<world::rooms::IUnlockableFeatureProvider> unlockFlag,
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
        world::rooms::IUpgradeableRoomView& view) override;

private:
    std::shared_ptr<UpgradeableRoomController::Factory> componentVisuals_;
};

}  // namespace corvalla::presentation::components
