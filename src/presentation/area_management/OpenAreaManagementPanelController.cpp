/*
 * Turns a tap on an area's button into a panel set up for that area. The constructor wires two
 * subscriptions; Open then hands over the area, its components and, where there is staff, the
 * staff bundle and shift range, before it asks for the panel.
 */
#include "presentation/area_management/OpenAreaManagementPanelController.h"

#include "economy/staff/AreaTypeExtensions.h"
#include "platform/core/Errors.h"
#include "presentation/area_management/IAreaManagementPanelView.h"

namespace corvalla::presentation::area_management {

// The three factory arguments are checked for null here; the five services after them are stored
// as they come.
OpenAreaManagementPanelController::OpenAreaManagementPanelController(
    std::shared_ptr<world::area_management::IOpenAreaManagementPanelView> view,
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
    std::shared_ptr<world::rooms::IUnlockableFeatureProvider> unlockFlag,
    std::shared_ptr<panels::IOpenPanelService> openPanelService,
    std::shared_ptr<economy::components::IAreaUpgradeTabModifier> upgradeTab,
    std::shared_ptr<economy::staff::IStaffManagementSelectionModifier> staffSelection,
    std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> staff,
    std::shared_ptr<world::area_management::IAreaManagementPanelModifier> panel)
    : view_(platform::core::RequireNotNull(std::move(view), "view")),
      components_(platform::core::RequireNotNull(std::move(components), "components")),
      unlockFlag_(platform::core::RequireNotNull(std::move(unlockFlag), "unlockFlag")),
      openPanelService_(std::move(openPanelService)),
      upgradeTab_(std::move(upgradeTab)),
      staffSelection_(std::move(staffSelection)),
      staff_(std::move(staff)),
      panel_(std::move(panel)) {
    // Both callbacks capture this, so they must not outlive the controller; the destructor
    // disposes them.
    disposer_->Add(view_->OnOpen().Subscribe([this](platform::rx::Unit) { Open(); }));
    disposer_->Add(unlockFlag_->IsUnlocked().Subscribe([this](bool isUnlocked) { view_->Show(isUnlocked); }));
}

// Disposes in the body, while view_ and the other members still exist: members are destroyed only
// after it ends.
OpenAreaManagementPanelController::~OpenAreaManagementPanelController() {
    disposer_->Dispose();
}

void OpenAreaManagementPanelController::Open() {
    const auto area = components_->AreaType();
    panel_->SetArea(area);
    upgradeTab_->SetAvailableComponentsProvider(components_);
    const bool hasStaff = economy::staff::AreaTypeExtensions::HasStaff(area);
    panel_->SetHasStaff(hasStaff);
    if (hasStaff) {
        const auto type = economy::staff::AreaTypeExtensions::ToStaffType(area);
        const auto& bundles = staff_->AreaStaffBundlesByStaffType();
        // With no bundle for the type, the selection and shift range keep their earlier values and
        // the panel still opens.
        if (auto found = bundles.find(type); found != bundles.end()) {
            staffSelection_->SetSelectedStaffArea(found->second);
            panel_->SetShiftRangeMinutes(found->second->Provider()->ShiftRangeMinutes());
        }
    }
    // Comes last so that the panel opens on the values just set, not on those of the area tapped
    // before.
    openPanelService_->OpenPanel<IAreaManagementPanelView>();
}

}  // namespace corvalla::presentation::area_management
