#pragma once

#include <map>
#include <memory>
#include <vector>

#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "economy/idle_cash/ICustomerThroughputData.h"
#include "economy/idle_cash/ICustomerThroughputProvider.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/dining_room/IDiningRoomProvider.h"
#include "world/dining_room/ITableProvider.h"
#include "world/kitchen/IKitchenProvider.h"
#include "world/lobby/ILobbyProvider.h"

namespace corvalla::economy::idle_cash {

// Models the guests the restaurant serves per real second from its welcome time, tables,
// kitchen, staff and walking times, not from real guests.
//
//   process time = first table's eating time + cooking time / chefs + waiter walk / waiters
//                  + guest walk
//   lobby rate   = 1 / lobby welcome time
//   type rate    = min(lobby rate, unlocked tables of the type / process time x spawn weight)
//   restaurant   = the mean of the type rates;  CustomersPerSecond = min(lobby rate, restaurant)
//
// Without a hired chef or waiter every table rate is 0, and a lobby without a welcome time (0 or
// not finite) welcomes nobody: no rate is ever a division by 0. Recomputed when the chefs' or
// waiters' head count, the lobby's welcome time, or a table's unlock flag or income publishes
// (each publishes at once, so the rates exist from construction); a change of a duration alone
// does not recompute.
class CustomerThroughputModel final : public foundation::lifetime::AbstractDisposableFeature,
                                      public ICustomerThroughputProvider {
public:
    using Interfaces = platform::di::Interfaces<ICustomerThroughputProvider>;
    using Dependencies =
        platform::di::Deps<ICustomerThroughputData, staff::IAreaStaffCollectionProvider,
                           actors::customers::spawning::ICustomerSpawnStrategy, world::lobby::ILobbyProvider,
                           world::dining_room::IDiningRoomProvider, world::kitchen::IKitchenProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    CustomerThroughputModel(
        std::shared_ptr<ICustomerThroughputData> customerThroughputData,
        const std::shared_ptr<staff::IAreaStaffCollectionProvider>& areaStaffCollectionProvider,
        std::shared_ptr<actors::customers::spawning::ICustomerSpawnStrategy> customerSpawningStrategy,
        std::shared_ptr<world::lobby::ILobbyProvider> lobbyProvider,
        const std::shared_ptr<world::dining_room::IDiningRoomProvider>& diningRoomProvider,
        std::shared_ptr<world::kitchen::IKitchenProvider> kitchenRoomProvider);
    // Over the given tables, in the dining room's order.
    CustomerThroughputModel(
        std::shared_ptr<ICustomerThroughputData> customerThroughputData,
        const std::shared_ptr<staff::IAreaStaffCollectionProvider>& areaStaffCollectionProvider,
        std::shared_ptr<actors::customers::spawning::ICustomerSpawnStrategy> customerSpawningStrategy,
        std::shared_ptr<world::lobby::ILobbyProvider> lobbyProvider,
        std::vector<std::shared_ptr<world::dining_room::ITableProvider>> tables,
        std::shared_ptr<world::kitchen::IKitchenProvider> kitchenRoomProvider);
    ~CustomerThroughputModel() override;

    const platform::rx::IReadOnlyReactiveProperty<double>& LobbyCustomersPerSecond() const override {
        return lobbyCustomersPerSecond_;
    }
    const platform::rx::IReadOnlyReactiveProperty<double>& CustomersPerSecond() const override {
        return customersPerSecond_;
    }
    const std::map<world::dining_room::TableType, double>& CustomersPerSecondByTable() const override {
        return customersPerSecondByTable_;
    }

    // The unlocked tables of every table type (both types, 0 included), in the tables' order.
    static std::map<world::dining_room::TableType, int> UnlockedCounts(
        const std::vector<std::shared_ptr<world::dining_room::ITableProvider>>& tables);
    // The hired head count of a staff type; 0 when the collection has no such type.
    static const platform::rx::IReadOnlyReactiveProperty<int>* HiredStaffOf(
        const staff::IAreaStaffCollectionProvider& staffCollection, staff::StaffType type);

private:
    void Update();

    std::shared_ptr<ICustomerThroughputData> customerThroughputData_;
    std::shared_ptr<actors::customers::spawning::ICustomerSpawnStrategy> customerSpawningStrategy_;
    std::shared_ptr<world::lobby::ILobbyProvider> lobbyProvider_;
    std::vector<std::shared_ptr<world::dining_room::ITableProvider>> tables_;
    std::shared_ptr<world::kitchen::IKitchenProvider> kitchenRoomProvider_;
    // Owned by the staff collection, which outlives this model in the container.
    const platform::rx::IReadOnlyReactiveProperty<int>* chefs_ = nullptr;
    const platform::rx::IReadOnlyReactiveProperty<int>* waiters_ = nullptr;
    std::shared_ptr<staff::IAreaStaffCollectionProvider> staffCollection_;
    platform::rx::ReactiveProperty<double> customersPerSecond_{0.0};
    platform::rx::ReactiveProperty<double> restaurantCustomersPerSecond_{0.0};
    platform::rx::ReactiveProperty<double> lobbyCustomersPerSecond_{0.0};
    std::map<world::dining_room::TableType, double> customersPerSecondByTable_;
};

}  // namespace corvalla::economy::idle_cash
