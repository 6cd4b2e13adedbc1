#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/layout/WorldLayoutLoader.h"
#include "shell/savegame/SavegameJsonParser.h"
#include "shell/savegame/json/JsonConvertersProvider.h"
#include "shell/savegame/json/JsonSerializerSettingsProvider.h"
#include "world/WorldSavegameValidator.h"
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
    shell::savegame::SavegameJsonParser parser(
        std::make_shared<shell::savegame::json::JsonSerializerSettingsProvider>(
            std::make_shared<shell::savegame::json::JsonConvertersProvider>()));
    const auto text = parser.Serialize(shell::savegame::Savegame("id", 1, data)).dump();
    return dynamic_cast<shell::savegame::Savegame&>(*parser.Deserialize(text)).Data;
}

TEST(WorldRecordsTest, WhatThePlayerBuysIsInTheRecordsAtOnceAndComesBackAfterALoad) {
    testing::WorldTestContext world;
    world.startCash = 1e6;
    world.Build();
    world.Get<rooms::IRoomCollectionProvider>()->GetRoomModel(AreaType::Bathroom)->Unlock();
    world.Get<dining_room::ITablesUnlockModifier>()->UnlockTable(TableType::Small);
    auto kitchen = world.Get<kitchen::KitchenRoomModel>();
    const int level = kitchen->UpgradeableComponents().At(1)->Provider()->Level().Value();
    kitchen->UpgradeableComponents().At(1)->Modifier()->IncrementLevel();
    auto table = world.Get<dining_room::DiningRoomModel>()->TableBundles()[0]->Components();
    table->UpgradeableComponents().At(1)->Modifier()->IncrementLevel();

    const SavegameData& records = world.Data();
    EXPECT_TRUE(records.AllRoomsSavegame.AllRooms[7].IsUnlocked);  // Bathroom, the eighth area
    EXPECT_EQ(records.AllRoomsSavegame.AllRooms[2].AllUpgradeableComponentSavegames[0].Level,
              level + 1);  // Kitchen
    EXPECT_TRUE(records.AllDiningTablesSavegame.AllDiningTables[1].IsUnlocked);

    testing::WorldTestContext loaded;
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
    EXPECT_EQ(dining->UnlockedTableCounts().at(TableType::Small), 2);
    EXPECT_EQ(
        dining->TableBundles()[0]->Components()->UpgradeableComponents().At(1)->Provider()->Level().Value(),
        records.AllDiningTablesSavegame.AllDiningTables[0].AllUpgradeableComponentSavegames[0].Level);
}

TEST(WorldRecordsTest, TheShippedWorldFitsTheShippedDesign) {
    const auto design = ShippedDesign();
    EXPECT_EQ(WorldSavegameValidator::Validate(testing::NewWorldRecords(design), design), std::nullopt);

    // Table spots of the layout per seat count, against the design's table slots per type.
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
            spots += point && point->Interaction() == actors::waypoints::Interaction::Table &&
                     point->SlotAmount() == tables.GetActorSlotAmount(type);
        }
        EXPECT_EQ(spots, tables.GetMaxSlots(type)) << static_cast<int>(type);
    }
}

// Records that do not fit the world are refused by the load chain, naming the problem.
TEST(WorldRecordsTest, RecordsThatDoNotFitTheWorldAreRefused) {
    const auto design = ShippedDesign();
    struct Case {
        const char* name;
        void (*breakIt)(SavegameData&);
        const char* problem;
    };
    const Case cases[] = {
        {"no rooms (a null list)", [](SavegameData& d) { d.AllRoomsSavegame.AllRooms.clear(); },
         "The savegame holds 0 room records of Dining instead of one"},
        {"a room twice",
         [](SavegameData& d) { d.AllRoomsSavegame.AllRooms.push_back(d.AllRoomsSavegame.AllRooms[2]); },
         "The savegame holds 2 room records of Kitchen instead of one"},
        {"an unknown area",
         [](SavegameData& d) { d.AllRoomsSavegame.AllRooms[0].AreaType = static_cast<AreaType>(12); },
         "The savegame holds a room record of the unknown area 12"},
        {"a missing component",
         [](SavegameData& d) { d.AllRoomsSavegame.AllRooms[2].AllUpgradeableComponentSavegames.pop_back(); },
         "The room record of Kitchen holds"},
        {"an unknown component id",
         [](SavegameData& d) {
             d.AllRoomsSavegame.AllRooms[2].AllUpgradeableComponentSavegames[0].ComponentId = 99;
         },
         "The room record of Kitchen holds the unknown component id 99"},
        {"a component twice",
         [](SavegameData& d) {
             auto& components = d.AllRoomsSavegame.AllRooms[4].AllUpgradeableComponentSavegames;
             components[1].ComponentId = components[0].ComponentId;
         },
         "The room record of Lobby holds component id 1 twice"},
        {"a level the design lacks",
         [](SavegameData& d) {
             d.AllRoomsSavegame.AllRooms[5].AllUpgradeableComponentSavegames[0].Level = 999;
         },
         "The room record of Power holds component id 1 at level 999"},
        {"components on a room without any",
         [](SavegameData& d) {
             d.AllRoomsSavegame.AllRooms[3].AllUpgradeableComponentSavegames.push_back({1, 1});
         },
         "The room record of Parking holds component records"},
        {"no tables (a null list)",
         [](SavegameData& d) { d.AllDiningTablesSavegame.AllDiningTables.clear(); },
         "The savegame holds 0 table records of type Small for 2 table slots"},
        {"a big table too many",
         [](SavegameData& d) {
             d.AllDiningTablesSavegame.AllDiningTables.push_back(
                 d.AllDiningTablesSavegame.AllDiningTables[2]);
         },
         "The savegame holds 5 table records of type Big for 4 table slots"},
        {"an unknown table type",
         [](SavegameData& d) {
             d.AllDiningTablesSavegame.AllDiningTables[3].DiningTableType = static_cast<TableType>(7);
         },
         "Table record 3 is of the unknown table type 7"},
        {"a table without components",
         [](SavegameData& d) {
             d.AllDiningTablesSavegame.AllDiningTables[0].AllUpgradeableComponentSavegames.clear();
         },
         "Table record 0 (Small) holds 0 of its"},
    };
    for (const Case& c : cases) {
        SavegameData data = testing::NewWorldRecords(design);
        c.breakIt(data);
        const auto problem = WorldSavegameValidator::Validate(data, design);
        ASSERT_TRUE(problem.has_value()) << c.name;
        EXPECT_NE(problem->find(c.problem), std::string::npos) << c.name << ": " << *problem;
    }
}

}  // namespace
}  // namespace corvalla::world
