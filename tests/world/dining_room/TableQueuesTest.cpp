/*
 * Checks the dining room's table queues: the order tables come out in, repeats, the queued event,
 * and the clearing that follows when the restaurant closes. The fixture holds one queue of each
 * kind and a fake restaurant, and makes tables wired to the restaurant, the kitchen queue and the
 * bill queue. The two closing tests build the cleanup model themselves and drive it only through
 * the restaurant's open flag, so Initialize has to run before the change that should clear the
 * queues.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/WorldTestSupport.h"
#include "world/dining_room/BillQueueModel.h"
#include "world/dining_room/CleaningQueueModel.h"
#include "world/dining_room/KitchenQueueModel.h"
#include "world/dining_room/TableInteractionModel.h"
#include "world/dining_room/TableQueueCleanupModel.h"
#include "world/dining_room/WaiterQueueModel.h"

namespace corvalla::world::dining_room {
namespace {

using Table = std::shared_ptr<interactions::ITableInteractionProvider>;

class TableQueuesTest : public ::testing::Test {
protected:
    Table MakeTable() {
        // The table gets a raw pointer to its spot and does nothing to keep it alive; the
        // fixture's graph does that.
        auto* spot = &testing::AddSpot(*graph, actors::waypoints::Interaction::Table, 2);
        return std::make_shared<TableInteractionModel>(std::make_shared<testing::FakeTable>(), spot,
                                                       std::make_shared<testing::FakeGameTime>(), restaurant,
                                                       kitchen, bill, nullptr);
    }
    static std::vector<Table> Drain(ITableQueueProvider& queue) {
        std::vector<Table> tables;
        Table table;
        while (queue.TryDequeue(table)) {
            tables.push_back(table);
        }
        // After a non-empty queue, table still holds the last one handed out, so the failed call
        // must have reset it to null.
        EXPECT_EQ(table, nullptr);
        return tables;
    }

    std::shared_ptr<actors::waypoints::WaypointGraph> graph =
        std::make_shared<actors::waypoints::WaypointGraph>();
    std::shared_ptr<testing::FakeRestaurant> restaurant = std::make_shared<testing::FakeRestaurant>();
    std::shared_ptr<KitchenQueueModel> kitchen = std::make_shared<KitchenQueueModel>();
    std::shared_ptr<WaiterQueueModel> waiter = std::make_shared<WaiterQueueModel>();
    std::shared_ptr<BillQueueModel> bill = std::make_shared<BillQueueModel>();
    std::shared_ptr<CleaningQueueModel> cleaning = std::make_shared<CleaningQueueModel>();
};

TEST_F(TableQueuesTest, TablesComeOutOldestFirstAndOnlyOnce) {
    Table a = MakeTable();
    Table b = MakeTable();
    int queued = 0;
    auto subscription = waiter->OnTableQueued().Subscribe([&] { ++queued; });

    waiter->Enqueue(a);
    waiter->Enqueue(b);
    // Table a is still waiting, so this call must neither add it again nor raise a third event.
    waiter->Enqueue(a);

    EXPECT_EQ(queued, 2);
    EXPECT_EQ(Drain(*waiter), (std::vector<Table>{a, b}));
    subscription->Dispose();
}

TEST_F(TableQueuesTest, AListenerFindsTheTableInTheQueueWhenTheEventArrives) {
    Table a = MakeTable();
    Table taken;
    // Works only if the queue stores the table before it raises the event; in the other order
    // taken would stay null and the count would be 1.
    auto subscription = cleaning->OnTableQueued().Subscribe([&] { cleaning->TryDequeue(taken); });
    cleaning->Enqueue(a);
    EXPECT_EQ(taken, a);
    EXPECT_EQ(cleaning->Count(), 0u);
    subscription->Dispose();
}

TEST_F(TableQueuesTest, ClearingRaisesNothingAndAClearedTableMayComeBack) {
    Table a = MakeTable();
    int queued = 0;
    auto subscription = kitchen->OnTableQueued().Subscribe([&] { ++queued; });
    kitchen->Enqueue(a);
    kitchen->Clear();
    EXPECT_EQ(queued, 1);
    // Clear must also forget that a was waiting, or this call would be ignored as a repeat and
    // queued would stay at 1.
    kitchen->Enqueue(a);
    EXPECT_EQ(queued, 2);
    EXPECT_EQ(Drain(*kitchen), (std::vector<Table>{a}));
    subscription->Dispose();
}

TEST_F(TableQueuesTest, ClosingEmptiesEveryQueueButTheCleaningQueue) {
    // The cleaning queue is handed over like the others, so its survival cannot come from being
    // left off the list.
    TableQueueCleanupModel cleanup(restaurant, {kitchen, waiter, bill, cleaning});
    cleanup.Initialize();
    Table a = MakeTable();
    auto fillAll = [&] {
        for (ITableQueueProvider* queue :
             std::vector<ITableQueueProvider*>{kitchen.get(), waiter.get(), bill.get(), cleaning.get()}) {
            queue->Enqueue(a);
        }
    };
    fillAll();

    restaurant->isOpen.SetValue(false);

    EXPECT_EQ(kitchen->Count() + waiter->Count() + bill->Count(), 0u);
    EXPECT_EQ(cleaning->Count(), 1u);
}

TEST_F(TableQueuesTest, AGameStartedWhileClosedClearsNothingUntilTheNextClosing) {
    // Closed before Initialize, so the model meets false as its first value. Only the later change
    // from true to false may clear the queue.
    restaurant->isOpen.SetValue(false);
    TableQueueCleanupModel cleanup(restaurant, {kitchen});
    cleanup.Initialize();
    kitchen->Enqueue(MakeTable());
    EXPECT_EQ(kitchen->Count(), 1u);

    restaurant->isOpen.SetValue(true);
    EXPECT_EQ(kitchen->Count(), 1u);
    restaurant->isOpen.SetValue(false);
    EXPECT_EQ(kitchen->Count(), 0u);
}

}  // namespace
}  // namespace corvalla::world::dining_room
