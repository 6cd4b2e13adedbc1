/*
 * Sells tables and keeps the number unlocked per type. The flags on the tables are the source and
 * unlockedTables_ is a count derived from them: CountUnlockedTables refreshes it at construction
 * and after each purchase. Prices and limits are worked out from that count, and a change in it or
 * in the cash recomputes canBuild_.
 */
#include "world/dining_room/TablesUnlockModel.h"

#include <algorithm>

#include "foundation/extensions/EnumHelper.h"
#include "foundation/reactive/ReactiveStreamExtensions.h"
#include "world/DisposeHandles.h"

namespace corvalla::world::dining_room {

namespace rx = platform::rx;

TablesUnlockModel::TablesUnlockModel(std::shared_ptr<economy::cash::ICashModifier> cashModifier,
                                     std::shared_ptr<economy::cash::ICashProvider> cashProvider,
                                     std::shared_ptr<area_data::ITableData> tableData,
                                     const std::shared_ptr<IDiningRoomProvider>& diningRoom)
    : cashModifier_(std::move(cashModifier)),
      cashProvider_(std::move(cashProvider)),
      tableData_(std::move(tableData)),
      tableBundles_(diningRoom->TableBundlesByType()) {
    disposer_->Add(DisposeHandles::DisposeWeakly(unlockedTables_));
    disposer_->Add(DisposeHandles::CompleteOnDispose(onTableUnlocked_));
    disposer_->Add(canBuild_.AsDisposable());
    // Counted before the subscription below, so that a signal sent while subscribing already finds
    // the amounts filled in.
    CountUnlockedTables();
    disposer_->Add(rx::Merge(foundation::reactive::ReactiveStreamExtensions::AnyDictionaryChangeAsObservable(
                                 *unlockedTables_),
                             cashProvider_->Amount().AsUnit())
                       .Subscribe([this](rx::Unit) { canBuild_.SetValue(ComputeCanBuild()); }));
}

int TablesUnlockModel::GetUnlockedAmount(TableType type) const {
    const int* amount = unlockedTables_->Find(type);
    return amount ? *amount : 0;
}

// The price is that of the next table. With 2 unlocked and a maximum of 5 it asks for the cost of
// table 3; with 5 unlocked it gives 0.0 and asks for none.
double TablesUnlockModel::GetUnlockCost(TableType type) const {
    const int unlocked = GetUnlockedAmount(type);
    return unlocked >= GetMaxTableSlots(type) ? 0.0 : tableData_->GetUnlockCost(type, unlocked + 1);
}

void TablesUnlockModel::UnlockTable(TableType type) {
    const auto& tables = tableBundles_.at(type);
    auto locked = std::find_if(tables.begin(), tables.end(),
                               [](const auto& table) { return !table->Provider()->IsUnlocked().Value(); });
    // The order of the two tests matters: cash is deducted only once a locked table has been
    // found.
    if (locked == tables.end() || !cashModifier_->TryDeduct(GetUnlockCost(type))) {
        return;
    }
    (*locked)->Modifier()->SetIsUnlocked(true);
    // Fires before the recount, so a handler that calls GetUnlockedAmount still gets the amount
    // from before this purchase.
    onTableUnlocked_.OnNext(type);
    CountUnlockedTables();
}

void TablesUnlockModel::CountUnlockedTables() {
    for (TableType type : foundation::extensions::EnumHelper<TableType>::Iterator()) {
        const auto& tables = tableBundles_.at(type);
        const auto count = std::count_if(tables.begin(), tables.end(), [](const auto& table) {
            return table->Provider()->IsUnlocked().Value();
        });
        unlockedTables_->Set(type, static_cast<int>(count));
    }
}

// True as soon as one type can be bought. The slot test is needed beside the cash test because a
// full type has a cost of 0.0.
bool TablesUnlockModel::ComputeCanBuild() const {
    const auto& types = foundation::extensions::EnumHelper<TableType>::Iterator();
    return std::any_of(types.begin(), types.end(), [this](TableType type) {
        return cashProvider_->CanAfford(GetUnlockCost(type)) &&
               GetUnlockedAmount(type) < GetMaxTableSlots(type);
    });
}

}  // namespace corvalla::world::dining_room
