/*
 * Declares the class that gives a room view its controllers, behind an interface that keeps the
 * factory types away from callers. It stores just the three factories and no record of the
 * controllers made from them. Each returned disposable owns its controller, so the caller must
 * keep it for as long as the controller should work. The two methods do not depend on each other
 * and can be called in either order.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "presentation/area_management/IOpenAreaManagementPanelButtonFactory.h"
#include "presentation/area_management/OpenAreaManagementPanelController.h"
#include "presentation/components/UpgradeableRoomController.h"
#include "world/rooms/IAreaViewControllers.h"

namespace corvalla::presentation::components {

// Attaches the component visuals and the open-panel button to every drawn room and table view.
class AreaViewControllers final : public world::rooms::IAreaViewControllers {
public:
    using Dependencies = platform::di::Deps<UpgradeableRoomController::Factory,
                                            area_management::OpenAreaManagementPanelController::Factory,
                                            area_management::IOpenAreaManagementPanelButtonFactory>;
    // All three factories must be set, since the create methods call through them directly.
    AreaViewControllers(std::shared_ptr<UpgradeableRoomController::Factory> componentVisuals,
                        std::shared_ptr<area_management::OpenAreaManagementPanelController::Factory> panelOpeners,
                        std::shared_ptr<area_management::IOpenAreaManagementPanelButtonFactory> panelButtons)
        : componentVisuals_(std::move(componentVisuals)),
          panelOpeners_(std::move(panelOpeners)),
          panelButtons_(std::move(panelButtons)) {}

    // A view without an open-panel button (a headless one) gets no opener.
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
    // Used once a view's scene object is known to carry the components view that the controller
    // requires.
    std::shared_ptr<UpgradeableRoomController::Factory> componentVisuals_;
    // Takes over the button made by panelButtons_, so it comes second when an opener is built.
    std::shared_ptr<area_management::OpenAreaManagementPanelController::Factory> panelOpeners_;
    // Comes first when an opener is built, from the scene object on which the button view was
    // found.
    std::shared_ptr<area_management::IOpenAreaManagementPanelButtonFactory> panelButtons_;
};

}  // namespace corvalla::presentation::components
