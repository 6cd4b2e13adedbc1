/*
 * Offers the state of table purchases for reading and one operation to buy. Reads go through the
 * provider interface: amounts, limits, costs, the CanBuild flag and a stream of purchases.
 * UnlockTable is the modifying side, and its outcome shows in those same values, as it returns
 * nothing itself.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "economy/cash/ICashModifier.h"
#include "economy/cash/ICashProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveDictionary.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "world/area_data/ITableData.h"
#include "world/dining_room/IDiningRoomProvider.h"
#include "world/dining_room/ITablesUnlockModifier.h"
#include "world/dining_room/ITablesUnlockProvider.h"

namespace corvalla::world::dining_room {

// Table purchases through the cash model. A table unlocked some other way is counted at the
// next purchase.
class TablesUnlockModel final : public foundation::lifetime::AbstractDisposableFeature,
                                public ITablesUnlockProvider,
                                public ITablesUnlockModifier {
public:
    using Interfaces = platform::di::Interfaces<ITablesUnlockProvider, ITablesUnlockModifier>;
    using Dependencies = platform::di::Deps<economy::cash::ICashModifier, economy::cash::ICashProvider,
                                            area_data::ITableData, IDiningRoomProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // A table type without any table record throws std::out_of_range.
    TablesUnlockModel(std::shared_ptr<economy::cash::ICashModifier> cashModifier,
                      std::shared_ptr<economy::cash::ICashProvider> cashProvider,
                      std::shared_ptr<area_data::ITableData> tableData,
                      const std::shared_ptr<IDiningRoomProvider>& diningRoom);

    // Holds an entry for each table type from construction on, including types with 0 unlocked.
    const platform::rx::IReadOnlyReactiveDictionary<TableType, int>& UnlockedTables() const override {
        return *unlockedTables_;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& CanBuild() const override { return canBuild_; }
    platform::rx::Observable<TableType> OnTableUnlocked() const override {
        return onTableUnlocked_.AsObservable();
    }
    int GetUnlockedAmount(TableType type) const override;
    int GetMaxTableSlots(TableType type) const override { return tableData_->GetMaxSlots(type); }
    // Uses >=, so a count above the maximum is full too. GetUnlockCost draws the line at the same
    // place.
    bool HasMaxTables(TableType type) const override {
        return GetUnlockedAmount(type) >= GetMaxTableSlots(type);
    }
    double GetUnlockCost(TableType type) const override;

    // Unlocks the first locked table of the type, in the order of its bundles. If none is locked
    // or the cash does not suffice, it returns without any change or event.
    void UnlockTable(TableType type) override;

private:
    // Recounts every type from the tables' own flags instead of adding one, which is how unlocks
    // made elsewhere get picked up.
    void CountUnlockedTables();
    bool ComputeCanBuild() const;

    std::shared_ptr<economy::cash::ICashModifier> cashModifier_;
    std::shared_ptr<economy::cash::ICashProvider> cashProvider_;
    std::shared_ptr<area_data::ITableData> tableData_;
    // Taken once at construction. The bundles are shared, so their unlock flags stay current, but
    // a table added to the dining room later is not in here. Lookups use at() and throw for a type
    // without an entry.
    std::map<TableType, std::vector<std::shared_ptr<TableBundle>>> tableBundles_;
    std::shared_ptr<platform::rx::ReactiveDictionary<TableType, int>> unlockedTables_ =
        std::make_shared<platform::rx::ReactiveDictionary<TableType, int>>();
    platform::rx::Subject<TableType> onTableUnlocked_;
    // Starts false and is set only by the subscription made in the constructor.
    platform::rx::ReactiveProperty<bool> canBuild_{false};
};

}  // namespace corvalla::world::dining_room
