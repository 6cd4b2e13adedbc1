#pragma once

#include <memory>
#include <vector>

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/management/BuildItemController.h"
#include "presentation/management/BuildItemsConfig.h"
#include "presentation/management/DiningTableBuildItemController.h"
#include "presentation/management/IManagerPanelCategoryView.h"
#include "presentation/management/ManagementCategoryType.h"
#include "world/rooms/IRoomCollectionProvider.h"

namespace corvalla::presentation::management {

// Fills one category of the build panel: for Build, the table types pinned on top and every
// room but the office in the configured order; the other categories hold nothing.
class ManagerPanelCategoryController final {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<ManagementCategoryType>, platform::di::Arg<std::shared_ptr<IManagerPanelCategoryView>>,
                           world::rooms::IRoomCollectionProvider, DiningTableBuildItemController::Factory,
                           BuildItemController::Factory, BuildItemsConfig>;
    using Factory = platform::di::Factory<ManagerPanelCategoryController, ManagementCategoryType,
                                          std::shared_ptr<IManagerPanelCategoryView>>;

    // Throws ArgumentOutOfRangeError("type") for a category that does not exist.
    ManagerPanelCategoryController(ManagementCategoryType type, std::shared_ptr<IManagerPanelCategoryView> categoryView,
                                   std::shared_ptr<world::rooms::IRoomCollectionProvider> roomCollectionProvider,
                                   std::shared_ptr<DiningTableBuildItemController::Factory> diningTableBuildItemControllerFactory,
                                   std::shared_ptr<BuildItemController::Factory> buildItemControllerFactory,
                                   std::shared_ptr<BuildItemsConfig> buildItemsConfig);

    // The room items' areas in the order the panel lists them.
    static std::vector<world::AreaType> SortedAreas(const BuildItemsConfig& config);

private:
    void CreateBuildItems();

    std::shared_ptr<IManagerPanelCategoryView> categoryView_;
    std::shared_ptr<world::rooms::IRoomCollectionProvider> roomCollectionProvider_;
    std::shared_ptr<DiningTableBuildItemController::Factory> diningTableBuildItemControllerFactory_;
    std::shared_ptr<BuildItemController::Factory> buildItemControllerFactory_;
    std::shared_ptr<BuildItemsConfig> buildItemsConfig_;
    std::vector<std::shared_ptr<BuildItemController>> roomItems_;
    std::vector<std::shared_ptr<DiningTableBuildItemController>> tableItems_;
};

}  // namespace corvalla::presentation::management
