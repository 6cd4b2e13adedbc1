/*
 * Fills one category of the build panel while it is being constructed. For Build it walks the
 * areas in their configured order and makes an item controller per room, and at the dining area
 * one per table type. Each item comes from a factory, is initialised at once and is then kept in a
 * vector, so that it lives as long as the category controller.
 */
#include "presentation/management/ManagerPanelCategoryController.h"

#include <algorithm>

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/Errors.h"
#include "world/rooms/RoomModel.h"

namespace corvalla::presentation::management {

ManagerPanelCategoryController::ManagerPanelCategoryController(
    ManagementCategoryType type, std::shared_ptr<IManagerPanelCategoryView> categoryView,
    std::shared_ptr<world::rooms::IRoomCollectionProvider> roomCollectionProvider,
    std::shared_ptr<DiningTableBuildItemController::Factory> diningTableBuildItemControllerFactory,
    std::shared_ptr<BuildItemController::Factory> buildItemControllerFactory,
    std::shared_ptr<BuildItemsConfig> buildItemsConfig)
    : categoryView_(platform::core::RequireNotNull(std::move(categoryView), "categoryView")),
      roomCollectionProvider_(std::move(roomCollectionProvider)),
      diningTableBuildItemControllerFactory_(std::move(diningTableBuildItemControllerFactory)),
      buildItemControllerFactory_(std::move(buildItemControllerFactory)),
      buildItemsConfig_(std::move(buildItemsConfig)) {
    // Runs in the body because CreateBuildItems needs the factories, the rooms and the config
    // already in their fields.
    switch (type) {
        case ManagementCategoryType::Build:
            CreateBuildItems();
            break;
        case ManagementCategoryType::Staff:
        case ManagementCategoryType::Statistics:
            break;
        // Reached by a number cast to the enum that matches no category, such as 0 or 4.
        default:
            throw platform::core::ArgumentOutOfRangeError("type");
    }
}

// Returns the office and dining areas too; CreateBuildItems decides what each area turns into.
std::vector<world::AreaType> ManagerPanelCategoryController::SortedAreas(const BuildItemsConfig& config) {
    std::vector<world::AreaType> areas = foundation::extensions::EnumHelper<world::AreaType>::Iterator();
    // Ascending by configured order. The sort is stable, so equal orders keep the enumeration's
    // sequence: areas A, B, C with orders 2, 1, 2 come out as B, A, C.
    std::stable_sort(areas.begin(), areas.end(), [&config](world::AreaType a, world::AreaType b) {
        return config.GetSortOrderForAreaType(a) < config.GetSortOrderForAreaType(b);
    });
    return areas;
}

// The walk order matters to the room items, which the view places one after another; table items
// go to the pinned part on top wherever the dining area is sorted.
void ManagerPanelCategoryController::CreateBuildItems() {
    for (world::AreaType area : SortedAreas(*buildItemsConfig_)) {
        switch (area) {
            case world::AreaType::Cleaning:
            case world::AreaType::Kitchen:
            case world::AreaType::Parking:
            case world::AreaType::Lobby:
            case world::AreaType::Power:
            case world::AreaType::Bathroom:
            case world::AreaType::MilkshakeBar: {
                std::shared_ptr<world::rooms::RoomModel> room = roomCollectionProvider_->GetRoomModel(area);
                // One room model fills two parameters of the factory.
                auto item = buildItemControllerFactory_->Create(categoryView_, room, room);
                item->Initialize();
                roomItems_.push_back(std::move(item));
                break;
            }
            case world::AreaType::Dining:
                // The dining area gets no room item of its own, just one item per table type in
                // enumeration order.
                for (auto table : foundation::extensions::EnumHelper<world::dining_room::TableType>::Iterator()) {
                    auto item = diningTableBuildItemControllerFactory_->Create(table, categoryView_);
                    item->Initialize();
                    tableItems_.push_back(std::move(item));
                }
                break;
            // Named so that the office is skipped instead of reaching the throw below.
            case world::AreaType::Office:
                break;
            // A new area type has to be added to a case above, or building the category throws.
            default:
                throw platform::core::ArgumentOutOfRangeError("areaType");
        }
    }
}

}  // namespace corvalla::presentation::management
