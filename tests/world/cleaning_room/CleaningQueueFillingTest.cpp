/*
 * Runs the assembled world and checks which tables reach the cleaning queue, in what order and how
 * often. The tests change table states or move the clock, then empty the queue and compare its
 * content. The world must be built before tables and queue are fetched; only the first table
 * starts unlocked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/WorldTestSupport.h"
#include "world/dining_room/DiningRoomModel.h"
#include "world/dining_room/ICleaningQueueProvider.h"
#include "world/dining_room/IKitchenQueueProvider.h"

namespace corvalla::world::cleaning_room {
namespace {

using interactions::TableInteractionState;
using Table = std::shared_ptr<interactions::ITableInteractionProvider>;

class CleaningQueueFillingTest : public ::testing::Test {
protected:
    CleaningQueueFillingTest() {
        world.Build();  // at noon, open
        const auto& all = world.Get<dining_room::DiningRoomModel>()->GetAllInteractions();
        tables.assign(all.begin(), all.end());
        cleaningQueue = world.Get<dining_room::ICleaningQueueProvider>();
    }
    // Empties the queue but leaves the table states alone, so a later call shows only what was
    // queued in between.
    std::vector<Table> Drain() {
        std::vector<Table> drained;
        Table table;
        while (cleaningQueue->TryDequeue(table)) {
            drained.push_back(table);
        }
        return drained;
    }

    testing::WorldTestContext world;
    std::vector<Table> tables;
    std::shared_ptr<dining_room::ICleaningQueueProvider> cleaningQueue;
};

TEST_F(CleaningQueueFillingTest, EveryTableThatTurnsDirtyIsQueuedOnce) {
    tables[2]->SetDirty();  // locked tables too
    tables[0]->SetDirty();
    tables[0]->Occupy();
    tables[0]->SetDirty();  // dirty again while still queued
    // The order is that of turning dirty, not of the table index. Table 0 turned dirty twice but
    // keeps its one place.
    EXPECT_EQ(Drain(), (std::vector<Table>{tables[2], tables[0]}));
}

TEST_F(CleaningQueueFillingTest, ClosingMakesEveryUnlockedTableDirtyAndQueuesIt) {
    tables[0]->Occupy();
    tables[0]->Order();  // a group is waiting for its meal
    tables[1]->SetDirty();
    Drain();  // taken out of the queue, still dirty
    // Table 1 is already dirty and no longer queued, so closing has to queue it without a change
    // of its state.
    world.Get<dining_room::DiningRoomModel>()->TableBundles()[1]->Modifier()->Unlock();

    world.SetTime(1380);  // closing

    EXPECT_EQ(tables[0]->State().Value(), TableInteractionState::Dirty);
    EXPECT_EQ(tables[2]->State().Value(), TableInteractionState::Empty);  // locked: left alone
    EXPECT_EQ(Drain(), (std::vector<Table>{tables[0], tables[1]}));
    Table ordered;
    EXPECT_FALSE(world.Get<dining_room::IKitchenQueueProvider>()->TryDequeue(ordered));  // cleared at closing
}

TEST_F(CleaningQueueFillingTest, ATableCleanedAfterClosingIsQueuedAgain) {
    world.SetTime(1380);
    // Removes the entries made at closing; otherwise table 0 would still be queued and its second
    // entry could not be told apart.
    Drain();
    tables[0]->Clean();
    tables[0]->Leave();  // closed at night: back to dirty
    EXPECT_EQ(tables[0]->State().Value(), TableInteractionState::Dirty);
    EXPECT_EQ(Drain(), (std::vector<Table>{tables[0]}));
    EXPECT_TRUE(world.Views().TableViews()[0]->IsDirty());
}

TEST_F(CleaningQueueFillingTest, TheDirtyMarkerShowsWhileDirtyOrBeingCleaned) {
    const auto& marker = *world.Views().TableViews()[0];
    std::vector<bool> shown;
    tables[0]->SetDirty();
    shown.push_back(marker.IsDirty());
    tables[0]->Clean();
    shown.push_back(marker.IsDirty());
    tables[0]->Leave();  // open at noon: free again
    shown.push_back(marker.IsDirty());
    // The marker is read right after each call, so it has to follow the state at once.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace corvalla::world::cleaning_room
