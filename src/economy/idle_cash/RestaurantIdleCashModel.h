#pragma once

#include <memory>
#include <vector>

#include "economy/idle_cash/ICustomerThroughputProvider.h"
#include "economy/idle_cash/IIdleCashPerSecondProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/dining_room/IDiningRoomProvider.h"
#include "world/dining_room/ITableProvider.h"
#include "world/kitchen/IKitchenProvider.h"

namespace corvalla::economy::idle_cash {

// The tables' and the kitchen's share: for every table type with an unlocked table, its groups
// per second x (the average unboosted income of all its tables, locked ones included, + the
// kitchen's unboosted income). Recomputed when a table's or the kitchen's income publishes, not
// when only the throughput changes.
class RestaurantIdleCashModel final : public foundation::lifetime::AbstractDisposableFeature,
                                      public IIdleCashPerSecondProvider {
public:
    using Interfaces = platform::di::Interfaces<IIdleCashPerSecondProvider>;
    using Dependencies =
        platform::di::Deps<ICustomerThroughputProvider, world::dining_room::IDiningRoomProvider,
                           world::kitchen::IKitchenProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    RestaurantIdleCashModel(
        std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider,
        const std::shared_ptr<world::dining_room::IDiningRoomProvider>& diningRoomProvider,
        std::shared_ptr<world::kitchen::IKitchenProvider> kitchenProvider);
    // Over the given tables, in the dining room's order.
    RestaurantIdleCashModel(std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider,
                            std::vector<std::shared_ptr<world::dining_room::ITableProvider>> tables,
                            std::shared_ptr<world::kitchen::IKitchenProvider> kitchenProvider);
    ~RestaurantIdleCashModel() override;

    const platform::rx::IReadOnlyReactiveProperty<double>& IdleCashPerSecond() const override {
        return idleCashPerSecond_;
    }

private:
    void Update();

    std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider_;
    std::vector<std::shared_ptr<world::dining_room::ITableProvider>> tables_;
    std::shared_ptr<world::kitchen::IKitchenProvider> kitchenProvider_;
    platform::rx::ReactiveProperty<double> idleCashPerSecond_{0.0};
};

}  // namespace corvalla::economy::idle_cash
