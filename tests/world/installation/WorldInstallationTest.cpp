/*
 * Builds the complete world through a test context and checks the result: rooms, resolvers, views,
 * the tables' starting state and the matching of tables to waypoints. The start minute, the
 * savegame records and the waypoint graph are changed before Build, because the world is made from
 * them there. Afterwards the tests ask the context for the finished objects and compare them with
 * the recorded views or with the spots they added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/WorldTestSupport.h"
#include "world/dining_room/DiningRoomModel.h"
#include "world/dining_room/ICleaningQueueProvider.h"
#include "world/dining_room/ITablesUnlockProvider.h"
#include "world/interactions/IInteractionSystem.h"
#include "world/power/IPowerConsumptionProvider.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/ParkingLotModel.h"

namespace corvalla::world::installation {
namespace {

using actors::waypoints::Interaction;
using interactions::TableInteractionState;

TEST(WorldInstallationTest, TheWholeWorldIsBuiltAtTheStartOfTheGameScene) {
    testing::WorldTestContext world;
    world.Build();

    auto rooms = world.Get<rooms::IRoomCollectionProvider>();
    for (AreaType area : {AreaType::Cleaning, AreaType::Kitchen, AreaType::Parking, AreaType::Lobby,
                          AreaType::Power, AreaType::Bathroom, AreaType::MilkshakeBar}) {
        EXPECT_EQ(rooms->GetRoomProvider(area)->AreaType(), area);
    }
    EXPECT_NE(std::dynamic_pointer_cast<rooms::ParkingLotModel>(rooms->GetRoomModel(AreaType::Parking)),
              nullptr);
    // Dining has no entry among the rooms, so asking for it throws. Parking does have a room, but
    // no collection of upgradeable components.
    EXPECT_THROW(rooms->GetRoomProvider(AreaType::Dining), std::out_of_range);
    EXPECT_THROW(rooms->GetAreaUpgradeableComponentsCollectionProvider(AreaType::Parking), std::out_of_range);

    auto system = world.Get<interactions::IInteractionSystem>();
    // Asks for ten consecutive enum values and compares the kind each resolver reports, so one
    // registered under the wrong kind is caught as well as a missing one.
    for (int kind = 1; kind <= 10; ++kind) {
        EXPECT_EQ(system->GetResolver(static_cast<Interaction>(kind))->Interaction(),
                  static_cast<Interaction>(kind));
    }
    EXPECT_NE(std::dynamic_pointer_cast<dining_room::ITableInteractionResolver>(
                  system->GetResolver(Interaction::Table)),
              nullptr);

    // Every room view under its area's anchor, every table at a location of its type, each with its
    // panel opener and component visuals; the door shows the entrance open at noon.
    std::vector<std::string> placements;
    for (const auto& view : world.Views().RoomViews()) {
        placements.push_back(view->Placement);
        EXPECT_EQ(view->PanelOpeners + view->ComponentVisuals, 2);
    }
    // The comparison includes the order of the views. Parking and the milkshake bar have rooms, as
    // checked above, yet no view here.
    EXPECT_EQ(placements, (std::vector<std::string>{"Kitchen", "Lobby", "Bathroom", "Cleaning", "Power"}));
    placements.clear();
    for (const auto& view : world.Views().TableViews()) {
        placements.push_back(view->Placement);
        EXPECT_EQ(view->PanelOpeners + view->ComponentVisuals, 2);
    }
    // Two small and four big tables, numbered from 0 within their type, with the small ones first.
    EXPECT_EQ(placements,
              (std::vector<std::string>{"Small 0", "Small 1", "Big 0", "Big 1", "Big 2", "Big 3"}));
    // Only the first small table starts unlocked, which agrees with the unlocked amount of 1
    // checked at the end.
    EXPECT_TRUE(world.Views().TableViews()[0]->IsUnlocked());
    EXPECT_FALSE(world.Views().TableViews()[1]->IsUnlocked());
    EXPECT_EQ(world.Views().DoorSprite(), "DoorOpen");

    // The generators set the maximum power while the rooms were built.
    EXPECT_GT(world.Get<power::IPowerConsumptionProvider>()->MaxPowerConsumption().Value(), 0);
    auto unlocks = world.Get<dining_room::ITablesUnlockProvider>();
    EXPECT_EQ(unlocks->GetUnlockedAmount(dining_room::TableType::Small), 1);
}

TEST(WorldInstallationTest, AGameStartedAfterClosingBeginsWithEveryUnlockedTableDirtyAndQueued) {
    testing::WorldTestContext world;
    // Set before Build, so the world begins closed instead of closing while it runs. The dirty
    // table must come from the start itself, not from a change of the open flag.
    world.startMinute = 1400;
    world.Build();

    auto dining = world.Get<dining_room::DiningRoomModel>();
    const auto& tables = dining->GetAllInteractions();
    EXPECT_EQ(tables[0]->State().Value(), TableInteractionState::Dirty);
    EXPECT_EQ(tables[1]->State().Value(), TableInteractionState::Empty);  // locked: left alone
    EXPECT_TRUE(world.Views().TableViews()[0]->IsDirty());
    std::shared_ptr<interactions::ITableInteractionProvider> queued;
    auto cleaning = world.Get<dining_room::ICleaningQueueProvider>();
    ASSERT_TRUE(cleaning->TryDequeue(queued));
    EXPECT_EQ(queued, tables[0]);
    // A second entry would mean that a locked table was queued too, or the first one twice.
    EXPECT_FALSE(cleaning->TryDequeue(queued));
}

TEST(WorldInstallationTest, TheWorldMustHoldAsManyTableSpotsAsTheSavegameHasTables) {
    testing::WorldTestContext world;
    // The last record is a big table, so its copy makes five big records for four matching
    // waypoints.
    auto& tables = world.Data().AllDiningTablesSavegame.AllDiningTables;
    tables.push_back(tables.back());
    try {
        world.Build();
        FAIL() << "five big tables for four spots";
    } catch (const std::exception& error) {
        // Searches for the message inside the text, so whatever wraps the error on its way out of
        // Build may add words around it.
        EXPECT_NE(std::string(error.what())
                      .find("Count mismatch for Table type [Big]: 4 waypoints for 5 savegames!"),
                  std::string::npos)
            << error.what();
    }
}

TEST(WorldInstallationTest, TablesTakeTheFirstFreeSpotOfTheirSeatsInRecordOrder) {
    testing::WorldTestContext world;
    // A world whose spots are listed big first, with one spot of another seat count.
    world.graph = std::make_shared<actors::waypoints::WaypointGraph>();
    std::vector<actors::waypoints::Waypoint*> big, small;
    for (int i = 0; i < 4; ++i) {
        big.push_back(&testing::AddSpot(*world.graph, Interaction::Table, 4));
    }
    // Standing before the two-seat spots, this one would go to a small table if having enough
    // seats were sufficient. The match must be exact, and the leftover spot must not upset the
    // count check: seven table spots for six records.
    testing::AddSpot(*world.graph, Interaction::Table, 3);
    for (int i = 0; i < 2; ++i) {
        small.push_back(&testing::AddSpot(*world.graph, Interaction::Table, 2));
    }
    // The restroom's two stalls and three sinks need their spots.
    for (Interaction kind : {Interaction::Toilet, Interaction::Toilet, Interaction::WashBasin,
                             Interaction::WashBasin, Interaction::WashBasin}) {
        testing::AddSpot(*world.graph, kind, 2);
    }
    world.Build();

    const auto& machines = world.Get<dining_room::DiningRoomModel>()->GetAllInteractions();
    ASSERT_EQ(machines.size(), 6u);
    // The records list small tables first while the graph lists big spots first, so matching by
    // plain position would put machine 0 on a big spot.
    EXPECT_EQ(machines[0]->Waypoint(), small[0]);
    EXPECT_EQ(machines[1]->Waypoint(), small[1]);
    EXPECT_EQ(machines[2]->Waypoint(), big[0]);
    EXPECT_EQ(machines[5]->Waypoint(), big[3]);
}

}  // namespace
}  // namespace corvalla::world::installation
