/*
 * Estimates the guest throughput from head counts, durations and unlocked tables. The constructor
 * looks up the chefs' and waiters' counts, subscribes Update to its sources and then runs it once.
 * Update publishes the lobby rate, derives one process time shared by all table types, fills the
 * map of rates by type and publishes the total last. A subscriber to the total therefore finds the
 * lobby rate and the map already renewed.
 */
#include "economy/idle_cash/CustomerThroughputModel.h"

#include <algorithm>
#include <cmath>

#include "foundation/extensions/EnumHelper.h"

namespace corvalla::economy::idle_cash {

using world::dining_room::ITableProvider;
using world::dining_room::TableType;

namespace {

// Null means that the staff collection has no such type; it counts as nobody hired, which stops
// all serving in Update.
double StaffCount(const platform::rx::IReadOnlyReactiveProperty<int>* hired) {
    return hired ? static_cast<double>(hired->Value()) : 0.0;
}

}  // namespace

// Asks the dining room for its tables once and delegates; the provider itself is not kept, so the
// list of tables stays fixed for this model's life.
CustomerThroughputModel::CustomerThroughputModel(
    std::shared_ptr<ICustomerThroughputData> customerThroughputData,
    const std::shared_ptr<staff::IAreaStaffCollectionProvider>& areaStaffCollectionProvider,
    std::shared_ptr<actors::customers::spawning::ICustomerSpawnStrategy> customerSpawningStrategy,
    std::shared_ptr<world::lobby::ILobbyProvider> lobbyProvider,
    const std::shared_ptr<world::dining_room::IDiningRoomProvider>& diningRoomProvider,
    std::shared_ptr<world::kitchen::IKitchenProvider> kitchenRoomProvider)
    : CustomerThroughputModel(std::move(customerThroughputData), areaStaffCollectionProvider,
                              std::move(customerSpawningStrategy), std::move(lobbyProvider),
                              diningRoomProvider->TableProviders(), std::move(kitchenRoomProvider)) {}

CustomerThroughputModel::CustomerThroughputModel(
    std::shared_ptr<ICustomerThroughputData> customerThroughputData,
    const std::shared_ptr<staff::IAreaStaffCollectionProvider>& areaStaffCollectionProvider,
    std::shared_ptr<actors::customers::spawning::ICustomerSpawnStrategy> customerSpawningStrategy,
    std::shared_ptr<world::lobby::ILobbyProvider> lobbyProvider,
    std::vector<std::shared_ptr<ITableProvider>> tables,
    std::shared_ptr<world::kitchen::IKitchenProvider> kitchenRoomProvider)
    : customerThroughputData_(std::move(customerThroughputData)),
      customerSpawningStrategy_(std::move(customerSpawningStrategy)),
      lobbyProvider_(std::move(lobbyProvider)),
      tables_(std::move(tables)),
      kitchenRoomProvider_(std::move(kitchenRoomProvider)),
      chefs_(HiredStaffOf(*areaStaffCollectionProvider, staff::StaffType::Chef)),
      waiters_(HiredStaffOf(*areaStaffCollectionProvider, staff::StaffType::Waiter)),
      staffCollection_(areaStaffCollectionProvider) {
    disposer_->Add(customersPerSecond_.AsDisposable());
    disposer_->Add(restaurantCustomersPerSecond_.AsDisposable());
    disposer_->Add(lobbyCustomersPerSecond_.AsDisposable());
    // A staff type without a bundle has no property to listen to, so its null pointer is skipped.
    for (const auto* hired : {chefs_, waiters_}) {
        if (hired) {
            disposer_->Add(hired->Subscribe([this] { Update(); }));
        }
    }
    disposer_->Add(lobbyProvider_->DurationSeconds().Subscribe([this] { Update(); }));
    for (const auto& table : tables_) {
        disposer_->Add(table->IsUnlocked().Subscribe([this] { Update(); }));
        disposer_->Add(table->IncomeAmount().Subscribe([this] { Update(); }));
    }
    // Sets the rates once everything is wired, without relying on a source to signal on
    // subscription.
    Update();
}

CustomerThroughputModel::~CustomerThroughputModel() {
    // The callbacks capture this, so the subscriptions have to end while the members Update uses
    // still exist.
    disposer_->Dispose();
}

const platform::rx::IReadOnlyReactiveProperty<int>* CustomerThroughputModel::HiredStaffOf(
    const staff::IAreaStaffCollectionProvider& staffCollection, staff::StaffType type) {
    const auto& bundles = staffCollection.AreaStaffBundlesByStaffType();
    const auto found = bundles.find(type);
    // Hands out the address of the provider's own property, not a copy, so later hires show
    // through it. Null tells a missing type apart from a head count of 0.
    return found == bundles.end() ? nullptr : &found->second->Provider()->HiredStaff();
}

std::map<TableType, int> CustomerThroughputModel::UnlockedCounts(
    const std::vector<std::shared_ptr<ITableProvider>>& tables) {
    std::map<TableType, int> counts;
    // Every type starts at 0 so that one with all its tables locked still has an entry. Update
    // divides by the number of entries, and a missing type would raise the mean.
    for (TableType type : foundation::extensions::EnumHelper<TableType>::Iterator()) {
        counts.emplace(type, 0);
    }
    for (const auto& table : tables) {
        if (table->IsUnlocked().Value()) {
            ++counts[table->DiningTableType()];
        }
    }
    return counts;
}

void CustomerThroughputModel::Update() {
    const double chefs = StaffCount(chefs_);
    const double waiters = StaffCount(waiters_);
    const double lobbyDuration = lobbyProvider_->DurationSeconds().Value();
    // A zero, negative, infinite or NaN duration gives rate 0; 4 seconds gives 0.25 groups per
    // second.
    const double lobbyRate = std::isfinite(lobbyDuration) && lobbyDuration > 0.0 ? 1.0 / lobbyDuration : 0.0;
    lobbyCustomersPerSecond_.SetValue(lobbyRate);

    // With nobody to cook or serve, or no table at all, no table serves anyone.
    const bool canServe = chefs > 0.0 && waiters > 0.0 && !tables_.empty();
    double processTime = 0.0;
    if (canServe) {
        // canServe guarantees a first table and divisors above 0. Eating 20 s, cooking 12 s with 2
        // chefs, a waiter walk of 6 s with 3 waiters and a guest walk of 4 s give 20 + 6 + 2 + 4 =
        // 32 s.
        processTime = tables_.front()->DurationSeconds() + kitchenRoomProvider_->DurationSeconds() / chefs +
                      customerThroughputData_->WaiterWalkTimeSeconds() / waiters +
                      customerThroughputData_->CustomerWalkTimeSeconds();
    }
    double sum = 0.0;
    const auto counts = UnlockedCounts(tables_);
    for (const auto& [type, count] : counts) {
        double rate = 0.0;
        if (canServe && processTime > 0.0) {
            // With 32 s, 4 unlocked tables and weight 0.5 the rate is 4 / 32 x 0.5 = 0.0625, below
            // a lobby rate of 0.25, so the cap does not bite.
            rate = std::min(lobbyRate, count / processTime * customerSpawningStrategy_->GetWeight(type));
        }
        // Written for a rate of 0 too, or the map would keep the old rate after the last chef or
        // waiter leaves.
        customersPerSecondByTable_[type] = rate;
        sum += rate;
    }
    // The mean over the types, not their sum: rates of 0.0625 and 0.1875 give 0.125.
    const double restaurantRate = counts.empty() ? 0.0 : sum / static_cast<double>(counts.size());
    customersPerSecond_.SetValue(std::min(lobbyCustomersPerSecond_.Value(), restaurantRate));
}

}  // namespace corvalla::economy::idle_cash
