/*
 * Builds the dining room's tables from the saved records and answers questions about them. The
 * constructor first checks that spots and records agree, then gives each record a free spot with
 * the right number of seats and makes its model, interaction and controller. After that it groups
 * the tables by type and recounts the unlocked ones whenever an unlock flag reports. Searches and
 * the occupancy check read the interactions made at construction.
 */
#include "world/dining_room/DiningRoomModel.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/Errors.h"
#include "world/interactions/InteractionSearch.h"

namespace corvalla::world::dining_room {

namespace rx = platform::rx;
using interactions::TableInteractionState;

namespace {

// A spot without an interaction point counts as 0 slots, so it fits no table type that has seats.
int SlotsOf(const actors::waypoints::IWaypoint* spot) {
    const auto* point = spot->InteractionPoint();
    return point ? point->SlotAmount() : 0;
}

}  // namespace

DiningRoomModel::DiningRoomModel(
    const std::shared_ptr<TableModel::Factory>& tableFactory,
    const std::shared_ptr<TableInteractionModel::Factory>& interactionFactory,
    const std::shared_ptr<SmallTableController::Factory>& smallTableControllerFactory,
    const std::shared_ptr<BigTableController::Factory>& bigTableControllerFactory,
    const std::shared_ptr<IAllDiningTablesPersistence>& tablesPersistence,
    const std::shared_ptr<actors::waypoints::IWaypointSelectionProvider>& waypointSelection,
    std::shared_ptr<area_data::ITableData> tableData,
    const std::shared_ptr<area_data::IDiningRoomData>& diningRoomData)
    : smallTableControllerFactory_(smallTableControllerFactory),
      bigTableControllerFactory_(bigTableControllerFactory),
      tableData_(std::move(tableData)) {
    // A list of its own, because the loop below erases each spot once it is taken.
    std::vector<actors::waypoints::IWaypoint*> spots =
        waypointSelection->GetAll(actors::waypoints::Interaction::Table);
    // Runs before any table is made, so a mismatch leaves nothing half built.
    CheckSpotCounts(spots, *tablesPersistence);

    const auto& records = tablesPersistence->DiningTablePersistences();
    // Spots whose slot count suits neither table type pass the check above and can make this list
    // longer than the records; they stay unused.
    const std::size_t tableCount = std::min(records.size(), spots.size());
    for (std::size_t i = 0; i < tableCount; ++i) {
        const auto& persistence = records[i];
        const TableType type = persistence->DiningTableType();
        const int seats = tableData_->GetActorSlotAmount(type);
        // Takes the first remaining spot with the right seat count. If small tables seat 2 and big
        // ones 4, the records small, big, small and spots with 4, 2, 2 slots pair up as second,
        // first, third spot. Within a type, record order therefore meets waypoint order, and
        // reordering waypoints moves saved tables.
        auto spot =
            std::find_if(spots.begin(), spots.end(), [seats](auto* s) { return SlotsOf(s) == seats; });
        if (spot == spots.end()) {
            throw platform::core::InvalidOperationError("No table spot is left for table record " +
                                                        std::to_string(i));
        }
        actors::waypoints::IWaypoint* waypoint = *spot;
        spots.erase(spot);

        auto table = tableFactory->Create(persistence, diningRoomData->GetDataForTable(type));
        // Initialised before the bundle, the interaction and the controller receive it.
        table->Initialize();
        tableBundles_.push_back(std::make_shared<TableBundle>(table));
        auto interaction = interactionFactory->Create(table, waypoint);
        // The bundle, interaction and controller lists grow together, so the same index means the
        // same table in all three.
        tableInteractions_.push_back(interaction);
        tableControllers_.push_back(MakeController(type, table, interaction));
    }

    // The grouping has to come before the subscription below, because its callback reads these
    // groups.
    for (const auto& bundle : tableBundles_) {
        tableBundlesByType_[bundle->Provider()->DiningTableType()].push_back(bundle);
    }
    std::vector<rx::Observable<bool>> unlockFlags;
    for (const auto& bundle : tableBundles_) {
        unlockFlags.push_back(bundle->Provider()->IsUnlocked().AsObservable());
    }
    // The reported value is ignored: a flag from one table only triggers a full recount.
    disposer_->Add(
        rx::Merge(std::move(unlockFlags)).Subscribe([this](bool) { RecomputeUnlockedTableCounts(); }));
}

// Demands equal numbers, not just enough spots: 3 spots with the seat count of a small table and 2
// small records throw as well.
void DiningRoomModel::CheckSpotCounts(const std::vector<actors::waypoints::IWaypoint*>& spots,
                                      const IAllDiningTablesPersistence& tablesPersistence) const {
    for (TableType type : {TableType::Small, TableType::Big}) {
        const int seats = tableData_->GetActorSlotAmount(type);
        const auto fittingSpots =
            std::count_if(spots.begin(), spots.end(), [seats](auto* s) { return SlotsOf(s) == seats; });
        const auto& records = tablesPersistence.DiningTablePersistences();
        const auto recordCount = std::count_if(records.begin(), records.end(), [type](const auto& record) {
            return record->DiningTableType() == type;
        });
        if (fittingSpots != recordCount) {
            throw platform::core::ArgumentError(fmt::format(
                "Count mismatch for Table type [{0}]: {1} waypoints for {2} savegames!",
                foundation::extensions::EnumHelper<TableType>::Name(type), fittingSpots, recordCount));
        }
    }
}

// The table fills two parameters of the factory. A type other than Big or Small throws before
// anything is initialised, and the caller receives the controller already initialised.
std::shared_ptr<TableController> DiningRoomModel::MakeController(
    TableType type, const std::shared_ptr<TableModel>& table,
    const std::shared_ptr<TableInteractionModel>& interaction) {
    std::shared_ptr<TableController> controller;
    switch (type) {
        case TableType::Big:
            controller = bigTableControllerFactory_->Create(table, table, interaction);
            break;
        case TableType::Small:
            controller = smallTableControllerFactory_->Create(table, table, interaction);
            break;
        default:
            throw platform::core::ArgumentOutOfRangeError("tableType");
    }
    controller->Initialize();
    return controller;
}

// Counts afresh from the current flags instead of stepping up or down, so a flag reported twice
// cannot skew the result. Three small tables with the flags true, false, true give 2.
void DiningRoomModel::RecomputeUnlockedTableCounts() {
    for (TableType type : foundation::extensions::EnumHelper<TableType>::Iterator()) {
        const auto& tables = tableBundlesByType_.at(type);
        unlockedTableCounts_[type] =
            static_cast<int>(std::count_if(tables.begin(), tables.end(), [](const auto& table) {
                return table->Provider()->IsUnlocked().Value();
            }));
    }
}

// Hands the search the tables in the order of their saved records, together with the group's size.
bool DiningRoomModel::TryFindInteraction(int capacity,
                                         std::shared_ptr<interactions::IInteractionProvider>& spot) {
    return interactions::InteractionSearch::FirstFit(tableInteractions_, capacity, spot);
}

// A table counts as occupied in every state except Empty and Dirty, so one that only waits for
// cleaning does not. Tables in the states Empty and Dirty give false, as does a room without
// tables.
bool DiningRoomModel::IsAnyInteractionOccupied() const {
    return std::any_of(tableInteractions_.begin(), tableInteractions_.end(), [](const auto& table) {
        const auto state = table->State().Value();
        return state != TableInteractionState::Empty && state != TableInteractionState::Dirty;
    });
}

}  // namespace corvalla::world::dining_room
