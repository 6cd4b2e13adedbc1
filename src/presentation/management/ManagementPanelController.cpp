/*
 * Sets up the build panel's view: makes a controller for each category, mirrors the selected
 * category into the view and hooks a follow-up to the close button. The subscriptions go to the
 * disposer, while the category controllers live in a vector of this object.
 */
#include "presentation/management/ManagementPanelController.h"

#include "platform/di/Context.h"
#include "presentation/rate_us/IRateUsPanelView.h"

namespace corvalla::presentation::management {

// The service is copied to the base and only then moved into the field; bases are initialised
// before fields, so both end up with the same service.
ManagementPanelController::ManagementPanelController(
    platform::di::Lazy<IManagementPanelView> view, std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
    std::shared_ptr<panels::IOpenPanelService> openPanelService, std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<IManagementPanelSelectionProvider> managementPanelSelectionProvider,
    std::shared_ptr<ManagerPanelCategoryController::Factory> managerPanelCategoryControllerFactory,
    std::shared_ptr<world::dining_room::ITablesUnlockProvider> tablesUnlockProvider,
    std::shared_ptr<outside::rate_us::IRateUsPersistence> rateUsPersistence)
    : PanelController(std::move(view), std::move(panelOpenStrategy), openPanelService, std::move(disposer)),
      openPanelService_(std::move(openPanelService)),
      managementPanelSelectionProvider_(std::move(managementPanelSelectionProvider)),
      managerPanelCategoryControllerFactory_(std::move(managerPanelCategoryControllerFactory)),
      tablesUnlockProvider_(std::move(tablesUnlockProvider)),
      rateUsPersistence_(std::move(rateUsPersistence)) {}

// Meant to run once: a second run would append another set of category controllers and subscribe
// again.
void ManagementPanelController::InitializeView() {
    const auto& view = View();
    for (ManagementCategoryType type : kManagementCategoryTypes) {
        // The category controller fills its category inside its constructor, so the items exist
        // when Create returns.
        categories_.push_back(managerPanelCategoryControllerFactory_->Create(type, view->GetCategoryView(type)));
    }
    Disposer().Add(managementPanelSelectionProvider_->SelectedCategory().Subscribe(
        [this](ManagementCategoryType type) { View()->SetSelectedCategoryVisible(type); }));
    // A view without a close button stream skips this, and the question is then never asked.
    if (auto closeClicks = view->OnCloseButton()) {
        // The base closed the panel on this click already, so the question replaces nothing.
        Disposer().Add(closeClicks->Subscribe([this] {
            // Both conditions are read at the click, not at set-up, so tables bought while the
            // panel was open count. The seen flag is not set here.
            if (!rateUsPersistence_->HasSeenRateUsPanel().Value() &&
                tablesUnlockProvider_->HasMaxTables(world::dining_room::TableType::Small)) {
                openPanelService_->OpenPanel<rate_us::IRateUsPanelView>();
            }
        }));
    }
}

}  // namespace corvalla::presentation::management
