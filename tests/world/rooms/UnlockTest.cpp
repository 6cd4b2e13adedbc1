/*
 * Checks how rooms and dining tables are bought and how each purchase shows in the cash, the
 * published state and the savegame records. A purchase goes through only when the cash covers the
 * price; otherwise nothing changes. Tables are sold by type, each at the price of the next locked
 * slot, and the unlock provider keeps its own counts, which can trail those of the dining room
 * until the next purchase. Prices come from the shipped design unless a test edits them before
 * Build().
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/cash/ICashModifier.h"
#include "world/WorldTestSupport.h"
#include "world/dining_room/DiningRoomModel.h"
#include "world/dining_room/ITablesUnlockModifier.h"
#include "world/dining_room/ITablesUnlockProvider.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/RoomModel.h"

namespace corvalla::world::rooms {
namespace {

using dining_room::TableType;

// Looks the record up in the world's save data on each call, so it shows what is written there
// now. A missing area throws, so it cannot pass for a locked room.
const shell::savegame::RoomSavegame& Record(testing::WorldTestContext& world, AreaType area) {
    for (const auto& room : world.Data().AllRoomsSavegame.AllRooms) {
        if (room.AreaType == area) {
            return room;
        }
    }
    throw std::out_of_range("no record");
}

// The restroom costs 75 in the shipped design and is locked in a new game.
TEST(UnlockTest, ARoomIsBoughtThroughTheCashModelOnlyWhenTheCashCoversIt) {
    struct Case {
        double cash;
        bool unlocked;
        double cashAfter;
    };
    // One short of the price, exactly the price, and more than enough. With 500 a second payment
    // would leave 350, so 425 shows that the repeated Unlock() costs nothing.
    for (const Case& c : {Case{74, false, 74}, Case{75, true, 0}, Case{500, true, 425}}) {
        testing::WorldTestContext world;
        world.startCash = c.cash;
        world.Build();
        auto bathroom = world.Get<IRoomCollectionProvider>()->GetRoomModel(AreaType::Bathroom);

        bathroom->Unlock();
        bathroom->Unlock();  // unlocked already: nothing more to pay

        EXPECT_EQ(bathroom->IsUnlocked().Value(), c.unlocked) << c.cash;
        EXPECT_EQ(Record(world, AreaType::Bathroom).IsUnlocked, c.unlocked) << "written at once";
        EXPECT_DOUBLE_EQ(world.Cash(), c.cashAfter);
    }
}

TEST(UnlockTest, AFreeRoomUnlocksForNothingAndStartUnlockedRoomsOverrideTheirRecord) {
    testing::WorldTestContext world;
    for (auto& row : world.Design<shell::design::RoomsEntity>().Params) {
        if (row.AreaId == static_cast<int>(AreaType::Bathroom)) {
            row.Cost = 0;
        }
    }
    // The record says locked while the design starts the kitchen unlocked. The design wins, and
    // building the world also corrects the record.
    for (auto& room : world.Data().AllRoomsSavegame.AllRooms) {
        if (room.AreaType == AreaType::Kitchen) {
            room.IsUnlocked = false;
        }
    }
    world.Build();
    auto rooms = world.Get<IRoomCollectionProvider>();

    EXPECT_TRUE(rooms->GetRoomProvider(AreaType::Kitchen)->IsUnlocked().Value());
    EXPECT_TRUE(Record(world, AreaType::Kitchen).IsUnlocked);
    rooms->GetRoomModel(AreaType::Bathroom)->Unlock();
    EXPECT_TRUE(rooms->GetRoomProvider(AreaType::Bathroom)->IsUnlocked().Value());
    // The starting cash is not set in this test, so 1000 is the amount the context begins with,
    // untouched by the free unlock.
    EXPECT_DOUBLE_EQ(world.Cash(), 1000);
    rooms->GetRoomModel(AreaType::Bathroom)->SetIsUnlocked(false);  // the tutorial's reset
    EXPECT_FALSE(Record(world, AreaType::Bathroom).IsUnlocked);
}

// Shipped prices: small tables 0 and 400, big tables 2500, 15000, 120000, 600000.
TEST(UnlockTest, TablesAreBoughtOneByOneAtThePriceOfTheirSlot) {
    testing::WorldTestContext world;
    world.startCash = 400;
    world.Build();
    auto unlocks = world.Get<dining_room::ITablesUnlockProvider>();
    auto buy = world.Get<dining_room::ITablesUnlockModifier>();
    auto dining = world.Get<dining_room::DiningRoomModel>();
    std::vector<TableType> bought;
    // Subscribing delivers nothing for the table that is unlocked already; the list is still empty
    // after the refused purchase.
    auto subscription = unlocks->OnTableUnlocked().Subscribe([&](TableType type) { bought.push_back(type); });

    EXPECT_EQ(unlocks->GetUnlockedAmount(TableType::Small), 1);
    EXPECT_DOUBLE_EQ(unlocks->GetUnlockCost(TableType::Small), 400);
    EXPECT_DOUBLE_EQ(unlocks->GetUnlockCost(TableType::Big), 2500);
    EXPECT_FALSE(unlocks->HasMaxTables(TableType::Small));
    EXPECT_TRUE(unlocks->CanBuild().Value());

    buy->UnlockTable(TableType::Big);  // too little cash: nothing
    EXPECT_TRUE(bought.empty());
    buy->UnlockTable(TableType::Small);

    EXPECT_EQ(bought, (std::vector<TableType>{TableType::Small}));
    EXPECT_DOUBLE_EQ(world.Cash(), 0);
    // The small tables are records 0 and 1. The first was unlocked from the start, so this
    // purchase took the second.
    EXPECT_TRUE(world.Data().AllDiningTablesSavegame.AllDiningTables[1].IsUnlocked);
    EXPECT_TRUE(unlocks->HasMaxTables(TableType::Small));
    // With no slot left the price reads 0, which any cash covers. HasMaxTables tells this apart
    // from a table that is really free.
    EXPECT_DOUBLE_EQ(unlocks->GetUnlockCost(TableType::Small), 0);
    EXPECT_EQ(dining->UnlockedTableCounts().at(TableType::Small), 2);
    EXPECT_FALSE(unlocks->CanBuild().Value());  // a small table is free now, but none is left

    buy->UnlockTable(TableType::Small);  // all small tables unlocked: nothing, nothing paid
    EXPECT_EQ(bought.size(), 1u);
    subscription->Dispose();
}

TEST(UnlockTest, CanBuildFollowsTheCashAndTheMaximum) {
    testing::WorldTestContext world;
    world.startCash = 0;
    world.Build();
    auto unlocks = world.Get<dining_room::ITablesUnlockProvider>();
    auto cash = world.Get<economy::cash::ICashModifier>();

    // The next small table costs 400, so 399 is not enough and the added 1 turns the flag on
    // without a purchase in between.
    cash->Add(399);
    EXPECT_FALSE(unlocks->CanBuild().Value());
    cash->Add(1);
    EXPECT_TRUE(unlocks->CanBuild().Value());

    // Cash is no obstacle here, so only the lack of locked tables can make the answer false.
    testing::WorldTestContext rich;
    rich.startCash = 1e9;
    for (auto& table : rich.Data().AllDiningTablesSavegame.AllDiningTables) {
        table.IsUnlocked = true;
    }
    rich.Build();
    EXPECT_FALSE(rich.Get<dining_room::ITablesUnlockProvider>()->CanBuild().Value());
}

TEST(UnlockTest, ATableUnlockedOnItsOwnIsCountedByTheDiningRoomAtOnceAndByTheUnlocksAtTheNextPurchase) {
    testing::WorldTestContext world;
    world.startCash = 1e6;
    world.Build();
    auto unlocks = world.Get<dining_room::ITablesUnlockProvider>();
    auto dining = world.Get<dining_room::DiningRoomModel>();

    // Index 2 is the first big table, since the two small ones come before it. Unlocking it here
    // goes past the unlock modifier, so the provider's count is not updated yet.
    dining->TableBundles()[2]->Modifier()->Unlock();  // a big table, for free

    EXPECT_EQ(dining->UnlockedTableCounts().at(TableType::Big), 1);
    EXPECT_EQ(unlocks->GetUnlockedAmount(TableType::Big), 0);
    // Buying a small table refreshes the counts of the other type too: big goes from 0 to 1, and
    // its price moves from 2500 to that of the second slot.
    world.Get<dining_room::ITablesUnlockModifier>()->UnlockTable(TableType::Small);
    EXPECT_EQ(unlocks->GetUnlockedAmount(TableType::Big), 1);
    EXPECT_DOUBLE_EQ(unlocks->GetUnlockCost(TableType::Big), 15000);
}

}  // namespace
}  // namespace corvalla::world::rooms
