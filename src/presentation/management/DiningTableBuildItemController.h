/*
 * Presents one table type as an item of a build panel category. ManagerPanelCategoryController
 * makes it through Factory with a table type and the category view, calls Initialize right after
 * that and then keeps the pointer, which ties the item's life to the category's. The rest of what
 * it works with comes from the container and is held in shared pointers. The class is final and
 * has no public method besides the constructor and Initialize, so after set-up its owner has
 * nothing more to call.
 */
#pragma once

#include <memory>

#include "economy/cash/ICashProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/management/BuildItemsConfig.h"
#include "presentation/management/IDiningTableBuildItemView.h"
#include "presentation/management/IManagerPanelCategoryView.h"
#include "world/dining_room/ITablesUnlockModifier.h"
#include "world/dining_room/ITablesUnlockProvider.h"

namespace corvalla::presentation::management {

// One table type of the build panel: buys the next table of the type and counts them.
class DiningTableBuildItemController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<world::dining_room::TableType>,
                           platform::di::Arg<std::shared_ptr<IManagerPanelCategoryView>>, IDiningTableBuildItemView,
                           world::dining_room::ITablesUnlockProvider, world::dining_room::ITablesUnlockModifier,
                           BuildItemsConfig, economy::cash::ICashProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory = platform::di::Factory<DiningTableBuildItemController, world::dining_room::TableType,
                                          std::shared_ptr<IManagerPanelCategoryView>>;

    // Takes its arguments in the order Dependencies lists them: the two Arg entries come from the
    // caller of the factory, the other five from the container. No field keeps categoryView, so a
    // method that needs it later would have to store it first.
    DiningTableBuildItemController(world::dining_room::TableType tableType,
                                   std::shared_ptr<IManagerPanelCategoryView> categoryView,
                                   std::shared_ptr<IDiningTableBuildItemView> view,
                                   std::shared_ptr<world::dining_room::ITablesUnlockProvider> tablesUnlockProvider,
                                   std::shared_ptr<world::dining_room::ITablesUnlockModifier> tablesUnlockModifier,
                                   std::shared_ptr<BuildItemsConfig> buildItemsConfig,
                                   std::shared_ptr<economy::cash::ICashProvider> cashProvider);

    // Called once per item by the category controller, before the item goes into its list.
    void Initialize();

private:
    void UpdateText();
    void UpdateCanUpgrade();

    // Set at construction; the Build category makes one controller for each table type.
    world::dining_room::TableType tableType_;
    std::shared_ptr<IDiningTableBuildItemView> view_;
    std::shared_ptr<world::dining_room::ITablesUnlockProvider> tablesUnlockProvider_;
    std::shared_ptr<world::dining_room::ITablesUnlockModifier> tablesUnlockModifier_;
    std::shared_ptr<BuildItemsConfig> buildItemsConfig_;
    std::shared_ptr<economy::cash::ICashProvider> cashProvider_;
};

}  // namespace corvalla::presentation::management
