#pragma once

#include <map>
#include <memory>
#include <vector>

#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "world/area_data/IDiningRoomData.h"
#include "world/area_data/ITableData.h"
#include "world/dining_room/IAllDiningTablesPersistence.h"
#include "world/dining_room/IDiningRoomProvider.h"
#include "world/dining_room/ITableInteractionResolver.h"
#include "world/dining_room/TableController.h"
#include "world/dining_room/TableInteractionModel.h"
#include "world/dining_room/TableModel.h"

namespace corvalla::world::dining_room {

// The registry of the dining tables and the finder of the Table interaction. At construction it
// pairs every table record with a table spot of the world whose seats fit the record's type and
// makes, per pair, the table model, its service machine and its controller. The world must hold
// exactly as many fitting spots per type as the savegame has records of it.
class DiningRoomModel final : public foundation::lifetime::AbstractDisposableFeature,
                              public IDiningRoomProvider,
                              public ITableInteractionResolver {
public:
    using Interfaces = platform::di::Interfaces<IDiningRoomProvider, ITableInteractionResolver,
                                                interactions::IInteractionResolver>;
    using Dependencies =
        platform::di::Deps<TableModel::Factory, TableInteractionModel::Factory, SmallTableController::Factory,
                           BigTableController::Factory, IAllDiningTablesPersistence,
                           actors::waypoints::IWaypointSelectionProvider, area_data::ITableData,
                           area_data::IDiningRoomData>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // ArgumentError "Count mismatch for Table type [{0}]: {1} waypoints for {2} savegames!" when
    // the world and the savegame disagree on the tables of a type.
    DiningRoomModel(const std::shared_ptr<TableModel::Factory>& tableFactory,
                    const std::shared_ptr<TableInteractionModel::Factory>& interactionFactory,
                    const std::shared_ptr<SmallTableController::Factory>& smallTableControllerFactory,
                    const std::shared_ptr<BigTableController::Factory>& bigTableControllerFactory,
                    const std::shared_ptr<IAllDiningTablesPersistence>& tablesPersistence,
                    const std::shared_ptr<actors::waypoints::IWaypointSelectionProvider>& waypointSelection,
                    std::shared_ptr<area_data::ITableData> tableData,
                    const std::shared_ptr<area_data::IDiningRoomData>& diningRoomData);

    // IDiningRoomProvider
    const std::vector<std::shared_ptr<TableBundle>>& TableBundles() const override { return tableBundles_; }
    const std::map<TableType, std::vector<std::shared_ptr<TableBundle>>>& TableBundlesByType()
        const override {
        return tableBundlesByType_;
    }
    const std::map<TableType, int>& UnlockedTableCounts() const override { return unlockedTableCounts_; }

    // ITableInteractionResolver
    actors::waypoints::Interaction Interaction() const override {
        return actors::waypoints::Interaction::Table;
    }
    // The first available table, in record order, whose spot seats at least capacity.
    bool TryFindInteraction(int capacity, std::shared_ptr<interactions::IInteractionProvider>& spot) override;
    const std::vector<std::shared_ptr<interactions::ITableInteractionProvider>>& GetAllInteractions()
        const override {
        return tableInteractions_;
    }
    bool IsAnyInteractionOccupied() const override;

    const std::vector<std::shared_ptr<TableController>>& TableControllers() const {
        return tableControllers_;
    }

private:
    void CheckSpotCounts(const std::vector<actors::waypoints::IWaypoint*>& spots,
                         const IAllDiningTablesPersistence& tablesPersistence) const;
    std::shared_ptr<TableController> MakeController(
        TableType type, const std::shared_ptr<TableModel>& table,
        const std::shared_ptr<TableInteractionModel>& interaction);
    void RecomputeUnlockedTableCounts();

    std::shared_ptr<SmallTableController::Factory> smallTableControllerFactory_;
    std::shared_ptr<BigTableController::Factory> bigTableControllerFactory_;
    std::shared_ptr<area_data::ITableData> tableData_;
    std::vector<std::shared_ptr<TableBundle>> tableBundles_;
    std::vector<std::shared_ptr<interactions::ITableInteractionProvider>> tableInteractions_;
    std::vector<std::shared_ptr<TableController>> tableControllers_;
    std::map<TableType, std::vector<std::shared_ptr<TableBundle>>> tableBundlesByType_;
    std::map<TableType, int> unlockedTableCounts_;
};

}  // namespace corvalla::world::dining_room
