/*
 * Drives the state machine of a single table through its requests, with a clock and a restaurant
 * set by hand and real kitchen and bill queues. Each request may move the state, mark the table's
 * spot or put the table in a queue, and these effects are checked separately because a refused
 * request can still have some of them. Where Leave ends depends on the phase and on whether the
 * restaurant is open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/WorldTestSupport.h"
#include "world/dining_room/BillQueueModel.h"
#include "world/dining_room/KitchenQueueModel.h"
#include "world/dining_room/TableInteractionModel.h"

namespace corvalla::world::dining_room {
namespace {

using interactions::TableInteractionState;
using Phase = economy::game_time::GameTimePhase;
using S = TableInteractionState;

// The graph owns the waypoint that spot points to, so it has to outlive the machine. Members are
// destroyed in reverse order of declaration, which is why graph comes first and machine last.
class TableInteractionModelTest : public ::testing::Test {
protected:
    TableInteractionModelTest() {
        // The four anchors are what the machine later reports as its capacity.
        spot = &testing::AddSpot(*graph, actors::waypoints::Interaction::Table, 4);
        machine = std::make_shared<TableInteractionModel>(table, spot, clock, restaurant, kitchenQueue,
                                                          billQueue, nullptr);
    }

    S State() const { return machine->State().Value(); }
    bool SpotOccupied() const { return spot->InteractionPoint()->IsOccupied(); }
    // Drives the machine into a state along the guests' road.
    void Reach(S state) {
        // Relies on the numeric order of the states: call i moves the machine from state i to i +
        // 1, starting at Empty. Served is 3, so it takes Occupy, Order and Serve. A new state in
        // the middle of the enum needs its request at the same place here.
        const std::vector<void (TableInteractionModel::*)()> road = {
            &TableInteractionModel::Occupy, &TableInteractionModel::Order, &TableInteractionModel::Serve,
            &TableInteractionModel::RequestBill, &TableInteractionModel::Bill};
        // These two lie off the road. SetDirty is accepted from any state, and Clean only from
        // Dirty, so their order is fixed.
        if (state == S::Dirty || state == S::Cleaning) {
            machine->SetDirty();
            if (state == S::Cleaning) {
                machine->Clean();
            }
            return;
        }
        for (int i = 0; i < static_cast<int>(state); ++i) {
            (machine.get()->*road[i])();
        }
    }

    std::shared_ptr<actors::waypoints::WaypointGraph> graph =
        std::make_shared<actors::waypoints::WaypointGraph>();
    actors::waypoints::Waypoint* spot = nullptr;
    std::shared_ptr<testing::FakeTable> table = std::make_shared<testing::FakeTable>();
    std::shared_ptr<testing::FakeGameTime> clock = std::make_shared<testing::FakeGameTime>();
    std::shared_ptr<testing::FakeRestaurant> restaurant = std::make_shared<testing::FakeRestaurant>();
    std::shared_ptr<KitchenQueueModel> kitchenQueue = std::make_shared<KitchenQueueModel>();
    std::shared_ptr<BillQueueModel> billQueue = std::make_shared<BillQueueModel>();
    std::shared_ptr<TableInteractionModel> machine;
};

TEST_F(TableInteractionModelTest, AGroupsRoadThroughTheMachineWhileOpen) {
    EXPECT_EQ(State(), S::Empty);
    EXPECT_TRUE(machine->IsAvailable());
    EXPECT_EQ(machine->Capacity(), 4);
    EXPECT_DOUBLE_EQ(machine->DurationSeconds(), 7.5);
    EXPECT_DOUBLE_EQ(machine->IncomeAmount(), 12.0);

    machine->Occupy();
    EXPECT_EQ(State(), S::Occupied);
    EXPECT_FALSE(machine->IsAvailable());
    machine->Order();
    machine->Serve();
    machine->RequestBill();
    machine->Bill();
    EXPECT_EQ(State(), S::Billed);
    machine->Leave();

    EXPECT_EQ(State(), S::Empty);
    EXPECT_FALSE(SpotOccupied());
    // Leaving does not take the table out of either queue; both entries stay until someone
    // dequeues them.
    EXPECT_EQ(kitchenQueue->Count(), 1u);
    EXPECT_EQ(billQueue->Count(), 1u);
    std::shared_ptr<interactions::ITableInteractionProvider> queued;
    ASSERT_TRUE(kitchenQueue->TryDequeue(queued));
    // The queue hands out the machine itself, so whoever takes the entry acts on this very table.
    EXPECT_EQ(queued, machine);
}

// Every request from every state: the allowed moves of the machine and nothing else.
TEST_F(TableInteractionModelTest, TransitionTable) {
    struct Request {
        const char* name;
        void (TableInteractionModel::*call)();
    };
    // The order here is the column order of the expected table below; a request added or moved
    // needs the same change in each row.
    const std::vector<Request> requests = {
        {"Occupy", &TableInteractionModel::Occupy}, {"Order", &TableInteractionModel::Order},
        {"Serve", &TableInteractionModel::Serve},   {"RequestBill", &TableInteractionModel::RequestBill},
        {"Bill", &TableInteractionModel::Bill},     {"SetDirty", &TableInteractionModel::SetDirty},
        {"Clean", &TableInteractionModel::Clean},   {"Leave", &TableInteractionModel::Leave}};
    // Rows: from Empty, Occupied, WaitingForMeal, Served, WaitingForBill, Billed, Dirty, Cleaning.
    // Leave runs at Midday while open, so it always empties the table.
    const std::vector<std::vector<S>> expected = {
        /* Empty */ {S::Occupied, S::Empty, S::Empty, S::Empty, S::Empty, S::Dirty, S::Empty, S::Empty},
        /* Occupied */
        {S::Occupied, S::WaitingForMeal, S::Occupied, S::Occupied, S::Occupied, S::Dirty, S::Occupied,
         S::Empty},
        /* WaitingForMeal */
        {S::WaitingForMeal, S::WaitingForMeal, S::Served, S::WaitingForMeal, S::WaitingForMeal, S::Dirty,
         S::WaitingForMeal, S::Empty},
        /* Served */
        {S::Served, S::Served, S::Served, S::WaitingForBill, S::Served, S::Dirty, S::Served, S::Empty},
        /* WaitingForBill */
        {S::WaitingForBill, S::WaitingForBill, S::WaitingForBill, S::WaitingForBill, S::Billed, S::Dirty,
         S::WaitingForBill, S::Empty},
        /* Billed */ {S::Billed, S::Billed, S::Billed, S::Billed, S::Billed, S::Dirty, S::Billed, S::Empty},
        /* Dirty */ {S::Occupied, S::Dirty, S::Dirty, S::Dirty, S::Dirty, S::Dirty, S::Cleaning, S::Empty},
        /* Cleaning */
        {S::Cleaning, S::Cleaning, S::Cleaning, S::Cleaning, S::Cleaning, S::Dirty, S::Cleaning, S::Empty}};
    // Covers all 64 pairs of state and request. For example, from 6 (Dirty) with request 0
    // (Occupy) looks up expected[6][0], which is Occupied: guests may take a dirty table.
    for (int from = 0; from < 8; ++from) {
        for (std::size_t r = 0; r < requests.size(); ++r) {
            // A new machine starts at Empty, as Reach needs. The spot and the queues carry over
            // from pair to pair, so the transitions must not depend on what they hold.
            machine = std::make_shared<TableInteractionModel>(table, spot, clock, restaurant, kitchenQueue,
                                                              billQueue, nullptr);
            Reach(static_cast<S>(from));
            // Stops the test if the start state was not reached, since the comparison after it
            // would then say nothing about this row.
            ASSERT_EQ(State(), static_cast<S>(from));
            (machine.get()->*requests[r].call)();
            EXPECT_EQ(State(), expected[from][r]) << "from " << from << ", " << requests[r].name;
        }
    }
}

TEST_F(TableInteractionModelTest, RefusedRequestsKeepTheirSideEffects) {
    machine->Order();  // Empty: refused, yet queued
    EXPECT_EQ(State(), S::Empty);
    EXPECT_EQ(kitchenQueue->Count(), 1u);
    machine->Occupy();
    machine->Order();
    machine->Order();  // twice: once in the queue
    // Three orders were placed by now, counting the refused one, and they share one entry because
    // the queue holds a table once.
    EXPECT_EQ(kitchenQueue->Count(), 1u);
    machine->RequestBill();  // WaitingForMeal: refused, yet queued
    EXPECT_EQ(State(), S::WaitingForMeal);
    EXPECT_EQ(billQueue->Count(), 1u);
    machine->Clean();  // refused, yet the spot is marked
    EXPECT_TRUE(SpotOccupied());
}

TEST_F(TableInteractionModelTest, LeaveRuleByPhaseAndHours) {
    struct Case {
        Phase phase;
        bool open;
        S expected;
    };
    // Being open outweighs the phase, as Night shows. When closed, the phase decides: Midday and
    // Evening leave the table dirty, Morning and Dawn leave it empty.
    for (const Case& c : {Case{Phase::Evening, false, S::Dirty}, Case{Phase::Midday, false, S::Dirty},
                          Case{Phase::Morning, false, S::Empty}, Case{Phase::Dawn, false, S::Empty},
                          Case{Phase::Night, true, S::Empty}}) {
        clock->phase.SetValue(c.phase);
        restaurant->isOpen.SetValue(c.open);
        // Works whether the previous round ended in Empty or Dirty, as Occupy is accepted from
        // both.
        machine->Occupy();
        machine->Leave();
        EXPECT_EQ(State(), c.expected) << static_cast<int>(c.phase) << " open " << c.open;
        EXPECT_FALSE(SpotOccupied());
        machine->SetDirty();
        machine->Leave();  // from Dirty back to a known start
    }
}

TEST_F(TableInteractionModelTest, ATableCleanedAfterClosingTurnsDirtyAgain) {
    clock->phase.SetValue(Phase::Night);
    restaurant->isOpen.SetValue(false);
    std::vector<S> states;
    // Subscribing delivers the current value at once, which is why the expected list begins with
    // Empty before any request is made.
    auto subscription = machine->State().Subscribe([&](S state) { states.push_back(state); });
    machine->SetDirty();
    machine->Clean();
    EXPECT_TRUE(SpotOccupied());
    // Leave applies the same closing rule to the end of cleaning as to guests, so the table goes
    // from Cleaning to Dirty and not to Empty. The spot is freed all the same.
    machine->Leave();
    EXPECT_EQ(states, (std::vector<S>{S::Empty, S::Dirty, S::Cleaning, S::Dirty}));
    EXPECT_FALSE(SpotOccupied());
    // The callback writes to the local vector by reference, while the machine lives on in the
    // fixture after this body ends. Disposing keeps a later state change from reaching a destroyed
    // vector.
    subscription->Dispose();
}

TEST_F(TableInteractionModelTest, ALockedTableOrAnOccupiedSpotIsNeverAvailable) {
    table->isUnlocked.SetValue(false);
    EXPECT_FALSE(machine->IsAvailable());
    table->isUnlocked.SetValue(true);
    // The spot is taken from outside, without a request to the machine. Its state is still Empty,
    // so availability has to look at the spot as well as at the state and the unlock flag.
    spot->Spot()->SetIsOccupied(true);
    EXPECT_FALSE(machine->IsAvailable());
    auto& bare = graph->Add("bare", {0, 0});
    // This waypoint was added without an interaction point, and the constructor refuses it at once
    // instead of failing at the first request.
    EXPECT_THROW(TableInteractionModel(table, &bare, clock, restaurant, kitchenQueue, billQueue, nullptr),
                 platform::core::ArgumentNullError);
}

}  // namespace
}  // namespace corvalla::world::dining_room
