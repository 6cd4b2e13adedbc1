/*
 * Ties one area's button to the panel that all areas share. The factory's caller supplies what
 * belongs to the area (button view, components, unlock flag) and the container supplies the shared
 * services. After construction the object works by itself: the unlock flag drives the button's
 * visibility and a tap runs Open, so its owner only has to keep it alive.
 */
#pragma once

#include <memory>

#include "economy/components/IAreaUpgradeTabModifier.h"
#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "economy/staff/IStaffManagementSelectionProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/panels/IOpenPanelService.h"
#include "world/area_management/IAreaManagementPanelModifier.h"
#include "world/area_management/IOpenAreaManagementPanelView.h"
#include "world/rooms/IUnlockableFeatureProvider.h"

namespace corvalla::presentation::area_management {

// The in-world button of a room or a table: shown while the area is unlocked; a tap points the
// panel, its upgrades tab and its staff tab at the area and opens the panel.
class OpenAreaManagementPanelController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies = platform::di::Deps<
        platform::di::Arg<std::shared_ptr<world::area_management::IOpenAreaManagementPanelView>>,
        platform::di::Arg<std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>>,
        platform::di::Arg<std::shared_ptr<world::rooms::IUnlockableFeatureProvider>>,
        panels::IOpenPanelService, economy::components::IAreaUpgradeTabModifier,
        economy::staff::IStaffManagementSelectionModifier, economy::staff::IAreaStaffCollectionProvider,
        world::area_management::IAreaManagementPanelModifier>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory = platform::di::Factory<
        OpenAreaManagementPanelController,
        std::shared_ptr<world::area_management::IOpenAreaManagementPanelView>,
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>,
        std::shared_ptr<world::rooms::IUnlockableFeatureProvider>>;

    // Takes its parameters in the order of Dependencies: the three Arg entries, which Factory
    // lists in the same order, then the five resolved services. Keep the three lists in step when
    // adding or moving one.
    OpenAreaManagementPanelController(
        std::shared_ptr<world::area_management::IOpenAreaManagementPanelView> view,
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
        std::shared_ptr<world::rooms::IUnlockableFeatureProvider> unlockFlag,
        std::shared_ptr<panels::IOpenPanelService> openPanelService,
        std::shared_ptr<economy::components::IAreaUpgradeTabModifier> upgradeTab,
        std::shared_ptr<economy::staff::IStaffManagementSelectionModifier> staffSelection,
        std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> staff,
        std::shared_ptr<world::area_management::IAreaManagementPanelModifier> panel);
    // Ends the subscriptions made in the constructor; the button no longer reacts through this
    // object afterwards.
    ~OpenAreaManagementPanelController() override;

private:
    // Runs on each tap and reads the area afresh from components_, so nothing about the area is
    // cached here.
    void Open();

    // Source of the taps and target of Show, which follows the unlock flag.
    std::shared_ptr<world::area_management::IOpenAreaManagementPanelView> view_;
    // Names the area and is also handed whole to the upgrades tab as its list of available
    // components.
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components_;
    std::shared_ptr<world::rooms::IUnlockableFeatureProvider> unlockFlag_;
    std::shared_ptr<panels::IOpenPanelService> openPanelService_;
    std::shared_ptr<economy::components::IAreaUpgradeTabModifier> upgradeTab_;
    // Written only when the area has staff and a bundle is found for its staff type.
    std::shared_ptr<economy::staff::IStaffManagementSelectionModifier> staffSelection_;
    // Looked up by staff type, not by area type; Open converts the one to the other first.
    std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> staff_;
    // Receives the area, the staff flag and the shift range that the panel shows.
    std::shared_ptr<world::area_management::IAreaManagementPanelModifier> panel_;
};

}  // namespace corvalla::presentation::area_management
