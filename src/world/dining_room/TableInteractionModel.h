#pragma once

#include <memory>

#include "actors/waypoints/IWaypoint.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/ILogger.h"
#include "foundation/reactive/ReactiveStateMachine.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "world/dining_room/IBillQueueProvider.h"
#include "world/dining_room/IKitchenQueueProvider.h"
#include "world/dining_room/ITableProvider.h"
#include "world/interactions/IEarnCashInteraction.h"
#include "world/interactions/ITableInteractionProvider.h"
#include "world/restaurant/IRestaurantProvider.h"

namespace corvalla::world::dining_room {

// A dining table's service state machine, which is also the table's interaction spot. Requests
// the machine does not allow are ignored silently, but what follows a request still happens:
// Order and RequestBill enqueue the table, Occupy and Clean mark the spot occupied and Leave
// frees it, whatever the machine answered. Nothing of it is saved: every machine starts Empty.
class TableInteractionModel final : public foundation::lifetime::AbstractDisposableFeature,
                                    public interactions::ITableInteractionProvider,
                                    public interactions::IEarnCashInteraction,
                                    public std::enable_shared_from_this<TableInteractionModel> {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<ITableProvider>>,
                           platform::di::Arg<actors::waypoints::IWaypoint*>,
                           economy::game_time::IGameTimeProvider, restaurant::IRestaurantProvider,
                           IKitchenQueueProvider, IBillQueueProvider, foundation::logging::ILogger>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // ArgumentNullError naming "InteractionPoint" for a spot without an interaction point.
    TableInteractionModel(std::shared_ptr<ITableProvider> table, actors::waypoints::IWaypoint* waypoint,
                          std::shared_ptr<economy::game_time::IGameTimeProvider> gameTimeProvider,
                          std::shared_ptr<restaurant::IRestaurantProvider> restaurantProvider,
                          std::shared_ptr<IKitchenQueueProvider> kitchenQueue,
                          std::shared_ptr<IBillQueueProvider> billQueue,
                          const std::shared_ptr<foundation::logging::ILogger>& logger);
    using Factory = platform::di::Factory<TableInteractionModel, std::shared_ptr<ITableProvider>,
                                          actors::waypoints::IWaypoint*>;

    // ITableInteractionProvider
    const platform::rx::IReadOnlyReactiveProperty<interactions::TableInteractionState>& State()
        const override {
        return stateMachine_->State();
    }
    bool IsUnlocked() const override { return table_->IsUnlocked().Value(); }
    void Order() override;
    void Serve() override { stateMachine_->To(interactions::TableInteractionState::Served); }
    void RequestBill() override;
    void Bill() override { stateMachine_->To(interactions::TableInteractionState::Billed); }
    void SetDirty() override { stateMachine_->To(interactions::TableInteractionState::Dirty); }
    void Clean() override;

    // IInteractionProvider: unlocked, spot free and Empty.
    actors::waypoints::IWaypoint* Waypoint() const override { return waypoint_; }
    bool IsAvailable() const override;
    int Capacity() const override { return waypoint_->InteractionPoint()->SlotAmount(); }
    void Occupy() override;
    // Empty before Midday or while open; Dirty at Midday or later while closed (also after a
    // cleaning), then the spot is freed.
    void Leave() override;

    // ITimedInteraction: the eating time. IEarnCashInteraction: the boosted income per group.
    double DurationSeconds() const override { return table_->DurationSeconds(); }
    double IncomeAmount() const override { return table_->IncomeAmount().Value(); }

private:
    std::shared_ptr<ITableProvider> table_;
    actors::waypoints::IWaypoint* waypoint_;
    std::shared_ptr<economy::game_time::IGameTimeProvider> gameTimeProvider_;
    std::shared_ptr<restaurant::IRestaurantProvider> restaurantProvider_;
    std::shared_ptr<IKitchenQueueProvider> kitchenQueue_;
    std::shared_ptr<IBillQueueProvider> billQueue_;
    std::shared_ptr<foundation::reactive::ReactiveStateMachine<interactions::TableInteractionState>>
        stateMachine_;
};

}  // namespace corvalla::world::dining_room
