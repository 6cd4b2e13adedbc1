/*
 * Checks that purchases reach the savegame records and survive a save and a load, and that the
 * shipped data files agree on the number of tables. The first test buys in one world, passes its
 * records through JSON and builds a second world from the result. The second test builds no world;
 * it loads the layout and the design tables from the source tree and counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/layout/WorldLayoutLoader.h"
#include "shell/savegame/NewGameLayout.h"
#include "shell/savegame/SavegameJsonParser.h"
#include "shell/savegame/json/JsonConvertersProvider.h"
#include "shell/savegame/json/JsonSerializerSettingsProvider.h"
#include "world/WorldTestSupport.h"
#include "world/area_data/TableImporter.h"
#include "world/dining_room/DiningRoomModel.h"
#include "world/dining_room/ITablesUnlockModifier.h"
#include "world/kitchen/KitchenRoomModel.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/RoomModel.h"

namespace corvalla::world {
namespace {

using dining_room::TableType;
using shell::savegame::SavegameData;

shell::design::DesignTables ShippedDesign() {
    return shell::design::DesignTables::Load(std::string(CORVALLA_SOURCE_DIR) + "/data/design");
}

// Through the savegame file's JSON and back, as a save and the next start do.
SavegameData SaveAndLoad(const SavegameData& data) {
    // Uses the converters and settings classes of the savegame code, so a field they fail to write
    // or read back shows up as a difference between the records.
    shell::savegame::SavegameJsonParser parser(
        std::make_shared<shell::savegame::json::JsonSerializerSettingsProvider>(
            std::make_shared<shell::savegame::json::JsonConvertersProvider>()));
    const auto text = parser.Serialize(shell::savegame::Savegame("id", 1, data)).dump();
    // The cast to a reference throws if the parser returns another type. Data is copied into the
    // return value before the temporary savegame is destroyed.
    return dynamic_cast<shell::savegame::Savegame&>(*parser.Deserialize(text)).Data;
}

TEST(WorldRecordsTest, WhatThePlayerBuysIsInTheRecordsAtOnceAndComesBackAfterALoad) {
    testing::WorldTestContext world;
    world.startCash = 1e6;
    world.Build();
    world.Get<rooms::IRoomCollectionProvider>()->GetRoomModel(AreaType::Bathroom)->Unlock();
    world.Get<dining_room::ITablesUnlockModifier>()->UnlockTable(TableType::Small);
    auto kitchen = world.Get<kitchen::KitchenRoomModel>();
    // Read before the upgrade, so the later checks for level + 1 do not depend on the level a new
    // game starts with.
    const int level = kitchen->UpgradeableComponents().At(1)->Provider()->Level().Value();
    kitchen->UpgradeableComponents().At(1)->Modifier()->IncrementLevel();
    auto table = world.Get<dining_room::DiningRoomModel>()->TableBundles()[0]->Components();
    table->UpgradeableComponents().At(1)->Modifier()->IncrementLevel();

    // A reference to the context's own data, with no save step between the purchases and these
    // checks, so each purchase must have written its record itself.
    const SavegameData& records = world.Data();
    EXPECT_TRUE(records.AllRoomsSavegame.AllRooms[7].IsUnlocked);  // Bathroom, the eighth area
    // The records are indexed from 0 while the components are reached by id: the component at id 1
    // is stored as entry 0.
    EXPECT_EQ(records.AllRoomsSavegame.AllRooms[2].AllUpgradeableComponentSavegames[0].Level,
              level + 1);  // Kitchen
    EXPECT_TRUE(records.AllDiningTablesSavegame.AllDiningTables[1].IsUnlocked);

    testing::WorldTestContext loaded;
    // Replaced before Build, since the second world takes its rooms, tables and levels from these
    // records. The comparison also comes first, so it sees the data as loaded, before Build could
    // touch it.
    loaded.Data() = SaveAndLoad(records);
    EXPECT_EQ(loaded.Data(), records);
    loaded.Build();
    EXPECT_TRUE(loaded.Get<rooms::IRoomCollectionProvider>()
                    ->GetRoomProvider(AreaType::Bathroom)
                    ->IsUnlocked()
                    .Value());
    EXPECT_EQ(
        loaded.Get<kitchen::KitchenRoomModel>()->UpgradeableComponents().At(1)->Provider()->Level().Value(),
        level + 1);
    auto dining = loaded.Get<dining_room::DiningRoomModel>();
    // Two small tables: the one unlocked from the start and the one bought above.
    EXPECT_EQ(dining->UnlockedTableCounts().at(TableType::Small), 2);
    EXPECT_EQ(
        dining->TableBundles()[0]->Components()->UpgradeableComponents().At(1)->Provider()->Level().Value(),
        records.AllDiningTablesSavegame.AllDiningTables[0].AllUpgradeableComponentSavegames[0].Level);
}

TEST(WorldRecordsTest, TheShippedWorldFitsTheShippedDesign) {
    const auto design = ShippedDesign();
    // Table spots of the layout per seat count, the design's table slots per type and the tables
    // of a new game, all equal.
    const auto layout = actors::layout::WorldLayoutLoader::LoadFile(
        std::string(CORVALLA_SOURCE_DIR) + "/" + actors::layout::WorldLayoutLoader::kDefaultPath);
    const area_data::TableImporter tables(
        std::make_shared<shell::design::TablesEntity>(design.Get<shell::design::TablesEntity>()),
        std::make_shared<shell::design::TableUnlockCostsEntity>(
            design.Get<shell::design::TableUnlockCostsEntity>()));
    for (TableType type : {TableType::Small, TableType::Big}) {
        int spots = 0;
        for (const auto* waypoint : layout.graph->GetWaypoints()) {
            const auto* point = waypoint->InteractionPoint();
            // Adds 1 for a match and 0 otherwise. The null test must come first, because a
            // waypoint need not have an interaction point, and the seat count must be equal, not
            // merely large enough.
            spots += point && point->Interaction() == actors::waypoints::Interaction::Table &&
                     point->SlotAmount() == tables.GetActorSlotAmount(type);
        }
        // The number of spots is compared with both other sources, so a mismatch shows which one
        // differs. It matters because a world with differing numbers of table waypoints and table
        // records refuses to build.
        EXPECT_EQ(spots, tables.GetMaxSlots(type)) << static_cast<int>(type);
        EXPECT_EQ(shell::savegame::NewGameLayout::TableCount(type), spots) << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace corvalla::world
