/*
 * Declares the controller that joins the build panel's view, its category controllers, the
 * selected category and the rate-us question. The panel base takes the lazy view and the open
 * strategy, and this class adds its own part in the InitializeView hook. That hook runs after
 * construction, so what it needs is kept in fields until then.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/lifetime/IDisposer.h"
#include "outside/rate_us/IRateUsPersistence.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Lazy.h"
#include "presentation/management/IManagementPanelSelectionProvider.h"
#include "presentation/management/IManagementPanelView.h"
#include "presentation/management/ManagerPanelCategoryController.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/panels/IPanelOpenStrategy.h"
#include "presentation/panels/PanelController.h"
#include "world/dining_room/ITablesUnlockProvider.h"

namespace corvalla::presentation::management {

// The build panel: its categories are filled when it is first shown and keep themselves current.
// Closed by its close button with every small table bought, it asks the rate-us question once.
class ManagementPanelController final : public panels::PanelController<IManagementPanelView> {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<platform::di::Lazy<IManagementPanelView>, panels::IPanelOpenStrategy, panels::IOpenPanelService,
                           foundation::lifetime::IDisposer, IManagementPanelSelectionProvider,
                           ManagerPanelCategoryController::Factory, world::dining_room::ITablesUnlockProvider,
                           outside::rate_us::IRateUsPersistence>;

    // The argument order follows Dependencies. The view is passed on to the base still lazy; this
    // constructor does not resolve it.
    ManagementPanelController(platform::di::Lazy<IManagementPanelView> view,
                              std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
                              std::shared_ptr<panels::IOpenPanelService> openPanelService,
                              std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                              std::shared_ptr<IManagementPanelSelectionProvider> managementPanelSelectionProvider,
                              std::shared_ptr<ManagerPanelCategoryController::Factory> managerPanelCategoryControllerFactory,
                              std::shared_ptr<world::dining_room::ITablesUnlockProvider> tablesUnlockProvider,
                              std::shared_ptr<outside::rate_us::IRateUsPersistence> rateUsPersistence);

protected:
    // Fills categories_ and makes the subscriptions, whose callbacks capture this and use the
    // fields below.
    void InitializeView() override;

private:
    // The same service the base receives, kept here as well to open the rate-us panel after a
    // close click.
    std::shared_ptr<panels::IOpenPanelService> openPanelService_;
    std::shared_ptr<IManagementPanelSelectionProvider> managementPanelSelectionProvider_;
    std::shared_ptr<ManagerPanelCategoryController::Factory> managerPanelCategoryControllerFactory_;
    std::shared_ptr<world::dining_room::ITablesUnlockProvider> tablesUnlockProvider_;
    // Only read here, on each close click, to learn whether the question was seen before.
    std::shared_ptr<outside::rate_us::IRateUsPersistence> rateUsPersistence_;
    // Empty until InitializeView, then one entry per category type in the order Build, Staff,
    // Statistics. Nothing reads it back: it keeps the controllers alive, and through them the item
    // controllers of the panel.
    std::vector<std::shared_ptr<ManagerPanelCategoryController>> categories_;
};

}  // namespace corvalla::presentation::management
