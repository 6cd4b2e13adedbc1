/*
 * Works out the dining room's share of the idle income by grouping the tables by type and
 * weighting each type's income with its customer rate. The constructor subscribes Update to the
 * income of each table and of the kitchen; such an event recomputes the whole sum from current
 * values, so there is no running total to drift. The table list is fixed at construction.
 */
#include "economy/idle_cash/RestaurantIdleCashModel.h"

#include <map>

namespace corvalla::economy::idle_cash {

using world::dining_room::ITableProvider;
using world::dining_room::TableType;

// Only the table list is taken from the dining room; the provider itself is not kept.
RestaurantIdleCashModel::RestaurantIdleCashModel(
    std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider,
    const std::shared_ptr<world::dining_room::IDiningRoomProvider>& diningRoomProvider,
    std::shared_ptr<world::kitchen::IKitchenProvider> kitchenProvider)
    : RestaurantIdleCashModel(std::move(customerThroughputProvider), diningRoomProvider->TableProviders(),
                              std::move(kitchenProvider)) {}

RestaurantIdleCashModel::RestaurantIdleCashModel(
    std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider,
    std::vector<std::shared_ptr<ITableProvider>> tables,
    std::shared_ptr<world::kitchen::IKitchenProvider> kitchenProvider)
    : customerThroughputProvider_(std::move(customerThroughputProvider)),
      tables_(std::move(tables)),
      kitchenProvider_(std::move(kitchenProvider)) {
    disposer_->Add(idleCashPerSecond_.AsDisposable());
    for (const auto& table : tables_) {
        disposer_->Add(table->IncomeAmount().Subscribe([this] { Update(); }));
    }
    disposer_->Add(kitchenProvider_->IncomeAmount().Subscribe([this] { Update(); }));
}

RestaurantIdleCashModel::~RestaurantIdleCashModel() {
    disposer_->Dispose();
}

// Two tables of one type with incomes 10 and 30, one of them unlocked, a kitchen income of 5 and a
// rate of 0.2 give 0.2 x (20 + 5) = 5.
void RestaurantIdleCashModel::Update() {
    struct TypeTotals {
        double incomeSum = 0.0;
        int tables = 0;
        int unlocked = 0;
    };
    std::map<TableType, TypeTotals> byType;
    for (const auto& table : tables_) {
        auto& totals = byType[table->DiningTableType()];
        totals.incomeSum += table->BaseIncomeAmount();
        ++totals.tables;
        if (table->IsUnlocked().Value()) {
            ++totals.unlocked;
        }
    }
    const double kitchenIncome = kitchenProvider_->BaseIncomeAmount();
    const auto& rates = customerThroughputProvider_->CustomersPerSecondByTable();
    double cashPerSecond = 0.0;
    for (const auto& [type, totals] : byType) {
        if (totals.unlocked <= 0) {
            continue;
        }
        const auto rate = rates.find(type);
        // An entry exists only once a table was counted in it, so the divisor is at least 1.
        const double average = totals.incomeSum / totals.tables;
        // A type absent from the rates counts as 0 instead of failing.
        cashPerSecond += (rate == rates.end() ? 0.0 : rate->second) * (average + kitchenIncome);
    }
    idleCashPerSecond_.SetValue(cashPerSecond);
}

}  // namespace corvalla::economy::idle_cash
