/*
 * Drives a table through one service round and keeps its interaction point's occupied flag
 * alongside. A normal visit runs Empty, Occupied, WaitingForMeal, Served, WaitingForBill, Billed,
 * and Leave then ends it in Empty or Dirty. Ordering and asking for the bill also put the table
 * into the queue that staff take work from.
 */
#include "world/dining_room/TableInteractionModel.h"

#include "foundation/reactive/StateMachineBuilder.h"
#include "world/DisposeHandles.h"
#include "world/interactions/InteractionPointGuard.h"

namespace corvalla::world::dining_room {

using interactions::TableInteractionState;
using State = TableInteractionState;

namespace {

std::shared_ptr<foundation::reactive::ReactiveStateMachine<State>> BuildMachine(
    const std::shared_ptr<foundation::logging::ILogger>& logger) {
    // Empty and Dirty can be reached from any state, so a visit can be broken off at any point.
    // Cleaning can be entered only from Dirty.
    return foundation::reactive::StateMachineBuilder<State>(logger)
        .Default(State::Empty)
        .Allow(State::Empty, State::Occupied)
        .Allow(State::Dirty, State::Occupied)
        .Allow(State::Occupied, State::WaitingForMeal)
        .Allow(State::WaitingForMeal, State::Served)
        .Allow(State::Served, State::WaitingForBill)
        .Allow(State::WaitingForBill, State::Billed)
        .Allow(State::Dirty, State::Cleaning)
        .AllowFromAny(State::Empty)
        .AllowFromAny(State::Dirty)
        .ThrowOnBadTransitionAttempt(false)
        .Build();
}

}  // namespace

TableInteractionModel::TableInteractionModel(
    std::shared_ptr<ITableProvider> table, actors::waypoints::IWaypoint* waypoint,
    std::shared_ptr<economy::game_time::IGameTimeProvider> gameTimeProvider,
    std::shared_ptr<restaurant::IRestaurantProvider> restaurantProvider,
    std::shared_ptr<IKitchenQueueProvider> kitchenQueue, std::shared_ptr<IBillQueueProvider> billQueue,
    const std::shared_ptr<foundation::logging::ILogger>& logger)
    : table_(std::move(table)),
      waypoint_(interactions::InteractionPointGuard::Require(waypoint)),
      gameTimeProvider_(std::move(gameTimeProvider)),
      restaurantProvider_(std::move(restaurantProvider)),
      kitchenQueue_(std::move(kitchenQueue)),
      billQueue_(std::move(billQueue)),
      stateMachine_(BuildMachine(logger)) {
    disposer_->Add(DisposeHandles::DisposeWeakly(stateMachine_));
}

// The state is requested before queueing, so staff woken by the queue's event find the new state
// if the machine allowed it. shared_from_this requires that a shared_ptr already owns this object.
void TableInteractionModel::Order() {
    stateMachine_->To(State::WaitingForMeal);
    kitchenQueue_->Enqueue(shared_from_this());
}

void TableInteractionModel::RequestBill() {
    stateMachine_->To(State::WaitingForBill);
    billQueue_->Enqueue(shared_from_this());
}

void TableInteractionModel::Clean() {
    stateMachine_->To(State::Cleaning);
    waypoint_->InteractionPoint()->SetIsOccupied(true);
}

// All three checks count: a table being cleaned, for example, has its spot occupied and is not
// Empty, so guests are not sent to it.
bool TableInteractionModel::IsAvailable() const {
    return IsUnlocked() && !waypoint_->InteractionPoint()->IsOccupied() &&
           stateMachine_->State().Value() == State::Empty;
}

void TableInteractionModel::Occupy() {
    stateMachine_->To(State::Occupied);
    waypoint_->InteractionPoint()->SetIsOccupied(true);
}

void TableInteractionModel::Leave() {
    // The comparison relies on the phases being declared in order of the day.
    const bool beforeMidday = gameTimeProvider_->Phase().Value() < economy::game_time::GameTimePhase::Midday;
    // The condition groups as (beforeMidday || open) ? Empty : Dirty. Before Midday while closed
    // gives Empty; at Midday while closed gives Dirty.
    stateMachine_->To(beforeMidday || restaurantProvider_->IsOpen().Value() ? State::Empty : State::Dirty);
    waypoint_->InteractionPoint()->SetIsOccupied(false);
}

}  // namespace corvalla::world::dining_room
