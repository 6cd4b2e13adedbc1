/*
 * Builds small design tables in memory and checks what their readers make of them. Row lists go
 * into an entity and the entity into a reader, whose constructor either refuses the table with an
 * exception or yields an object for lookups by component, level, table type or area. Broken
 * component and area tables are refused at construction, while unknown keys fail at the lookup.
 * The tests share no state; the table tests get fresh entities from a fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "shell/design/DesignTableErrors.h"
#include "world/area_data/AreaBaseValuesData.h"
#include "world/area_data/BathroomImporter.h"
#include "world/area_data/CleaningRoomImporter.h"
#include "world/area_data/DiningRoomImporter.h"
#include "world/area_data/KitchenImporter.h"
#include "world/area_data/LobbyImporter.h"
#include "world/area_data/PowerGenerationImporter.h"
#include "world/area_data/SmallTableImporter.h"
#include "world/area_data/TableImporter.h"

namespace corvalla::world::area_data {
namespace {

using shell::design::DesignTableError;
using shell::design::DuplicateKeyError;
using shell::design::KeyNotFoundError;

// Value, power and experience default to 0, so {1, 0, 0} is component 1 at level 0 for no cost.
struct Row {
    int id, level;
    double cost, value = 0.0;
    int power = 0, experience = 0;
};

// Rows go in exactly as given, unsorted or duplicated, so coping with them is left to the reader
// under test.
std::shared_ptr<shell::design::BathroomEntity> Bathroom(const std::vector<Row>& rows) {
    auto table = std::make_shared<shell::design::BathroomEntity>();
    for (const Row& r : rows) {
        table->Params.push_back({8, r.id, r.level, 0, r.cost, r.value, r.power, r.experience});
    }
    return table;
}

std::shared_ptr<shell::design::LobbyEntity> Lobby(const std::vector<Row>& rows) {
    auto table = std::make_shared<shell::design::LobbyEntity>();
    for (const Row& r : rows) {
        table->Params.push_back({5, r.id, r.level, 0, r.cost, r.value, r.power, r.experience});
    }
    return table;
}

// Gives the message as text so that a test can compare it whole. An exception not derived from
// std::exception passes through.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(ComponentImporterTest, StartLevelIsTheLastOfTheFreeLevelsFromZero) {
    struct Case {
        std::vector<Row> rows;
        int startLevel;
    };
    // The free run goes by level, not by row position or by the highest free level. With free
    // levels 0, 1 and 3 the missing level 2 stops it at 1, while rows in the order 0, 2, 1 still
    // reach 2. The result -1 means there is no free level 0. Each case has a row above level 0,
    // because the constructor refuses a table without one.
    const std::vector<Case> cases = {
        {{{1, 0, 0}, {1, 1, 0}, {1, 2, 100}}, 1},  // owned from the start
        {{{1, 0, 0}, {1, 1, 40}}, 0},              // bought by the player
        {{{1, 0, 50}, {1, 1, 0}}, -1},             // level 0 priced
        {{{1, 1, 0}, {1, 2, 10}}, -1},             // no level 0
        {{{1, 0, 0}, {1, 2, 0}, {1, 1, 0}}, 2},    // rows out of order
        {{{1, 0, 0}, {1, 1, 0}, {1, 3, 0}}, 1},    // a gap ends the free run
        {{{1, 0, -5}, {1, 1, 0}}, 1},              // a negative price counts as free
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BathroomImporter(Bathroom(c.rows)).GetStartLevel(1), c.startLevel)
            << "rows " << c.rows.size();
    }
}

TEST(ComponentImporterTest, LooksRowsUpByLevelWhateverTheirOrder) {
    BathroomImporter data(
        Bathroom({{1, 0, 0, 0.0}, {1, 2, 30, 2.5, 3, 7}, {1, 1, 10, 1.5, 2, 5}, {2, 0, 0}, {2, 1, 4}}));

    EXPECT_EQ(data.AmountOfComponents(), 2);
    EXPECT_DOUBLE_EQ(data.GetUpgradeCost(1, 2), 30.0);
    EXPECT_DOUBLE_EQ(data.GetValueAtLevel(1, 1), 1.5);
    EXPECT_EQ(data.GetPowerConsumption(1, 2), 3);
    EXPECT_EQ(data.ExperienceGainForComponentAtLevel(1, 1), 5);
    EXPECT_TRUE(data.HasLevel(1, 2));
    EXPECT_FALSE(data.HasLevel(1, 99));
    // The level of each component's last row: 1 (rows end at level 1) + 1.
    EXPECT_EQ(data.GetTotalLevels(), 2);
    EXPECT_EQ(data.TotalExperienceGain(), 12);
    EXPECT_EQ(data.GetComponentParamAtLevel(1, 2).Cost, 30.0);
}

TEST(ComponentImporterTest, NamesTheUnknownComponentOrLevel) {
    BathroomImporter data(Bathroom({{1, 0, 0}, {1, 1, 10}}));

    // An unknown component is an error even for HasLevel; a missing level of a known component
    // just gives false.
    EXPECT_EQ(MessageOf([&] { data.HasLevel(7, 0); }), "Component id 7 does not exist in BathroomImporter!");
    EXPECT_EQ(MessageOf([&] { data.GetUpgradeCost(1, 4); }),
              "Param does not exist for component id 1 at level 4 in BathroomImporter!");
    EXPECT_THROW(data.GetStartLevel(7), KeyNotFoundError);
    EXPECT_THROW(data.ExperienceGainForComponentAtLevel(1, 4), KeyNotFoundError);
}

TEST(ComponentImporterTest, RefusesBrokenTables) {
    EXPECT_THROW(BathroomImporter(Bathroom({{1, 0, 0}, {1, 1, 5}, {1, 1, 6}})), DuplicateKeyError);
    // No level above 0 anywhere: the area's upgrade share would divide by 0.
    EXPECT_THROW(BathroomImporter(Bathroom({})), DesignTableError);
    EXPECT_THROW(BathroomImporter(Bathroom({{1, 0, 0}, {2, 0, 0}})), DesignTableError);
}

TEST(ComponentImporterTest, RequiresPowerForEveryAreaButTheGeneratorRoom) {
    BathroomImporter data(Bathroom({{1, 0, 0}, {1, 1, 5}}));
    // The answer follows from the area passed in, not from the reader's own table.
    for (int area = 1; area <= 9; ++area) {
        EXPECT_EQ(data.RequiresPower(static_cast<AreaType>(area)), area != 6) << "area " << area;
    }
    // These lie just outside both ends of the range 1 to 9. The explicit try gives access to the
    // parameter name, and ADD_FAILURE is reached only when nothing was thrown.
    for (int area : {0, 10}) {
        try {
            data.RequiresPower(static_cast<AreaType>(area));
            ADD_FAILURE() << "area " << area << " accepted";
        } catch (const platform::core::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), "areaId");
        }
    }
}

TEST(ComponentImporterTest, TimeSharesThatCouldReachTheWholeDurationAreRefused) {
    // Highest values 0.6 and 0.3 keep 10 % of the time; 0.6 and 0.4 would leave none.
    EXPECT_NO_THROW(
        LobbyImporter(Lobby({{1, 0, 0, 0.0}, {1, 1, 5, 0.6}, {1, 2, 9, 0.2}, {2, 0, 0}, {2, 1, 5, 0.3}})));
    // A sum of exactly 1 is already refused, so the limit itself is excluded.
    EXPECT_THROW(LobbyImporter(Lobby({{1, 0, 0, 0.0}, {1, 1, 5, 0.6}, {2, 0, 0}, {2, 1, 5, 0.4}})),
                 DesignTableError);

    auto cleaning = std::make_shared<shell::design::CleaningEntity>();
    cleaning->Params = {{2, 1, 0, 0, 0, 0.0, 0, 0}, {2, 1, 1, 0, 10, 1.2, 0, 0}};
    // The braces matter: with parentheses this statement would declare a variable named cleaning
    // instead of building a reader from the table.
    EXPECT_THROW(CleaningRoomImporter{cleaning}, DesignTableError);
}

TEST(ComponentImporterTest, GeneratorsSupplyTheirPowerGainAndNeedNone) {
    auto table = std::make_shared<shell::design::PowerGeneratorEntity>();
    table->Params = {{6, 1, 0, 0, 0, 0, 0}, {6, 1, 1, 0, 0, 14, 0}, {6, 1, 2, 0, 350, 22, 6}};
    PowerGenerationImporter data(table);

    // The 22 of level 2 is power supplied, so it comes back as the value and not as consumption.
    EXPECT_DOUBLE_EQ(data.GetValueAtLevel(1, 2), 22.0);
    EXPECT_EQ(data.GetPowerConsumption(1, 2), 0);
    EXPECT_EQ(data.GetStartLevel(1), 1);
}

class TableDataTest : public ::testing::Test {
protected:
    TableDataTest() {
        // Type 0 is the small table with 2 seats, type 1 the big one with 4. The cost rows hold
        // type, slot and price in mixed order, so a lookup has to go by type and slot, not by
        // position.
        tables->Params = {{0, 2}, {1, 4}};
        unlockCosts->Params = {{1, 4, 600000}, {0, 1, 0},   {1, 1, 2500}, {1, 3, 120000},
                               {1, 2, 15000},  {0, 2, 400}, {0, 3, 900},  {0, 4, 1600}};
    }

    std::shared_ptr<shell::design::TablesEntity> tables = std::make_shared<shell::design::TablesEntity>();
    std::shared_ptr<shell::design::TableUnlockCostsEntity> unlockCosts =
        std::make_shared<shell::design::TableUnlockCostsEntity>();
};

TEST_F(TableDataTest, AnswersSeatsSlotsAndPricesByTableType) {
    auto data = std::make_shared<TableImporter>(tables, unlockCosts);

    EXPECT_EQ(data->GetActorSlotAmount(dining_room::TableType::Big), 4);
    EXPECT_EQ(data->GetMaxSlots(dining_room::TableType::Small), 4);
    EXPECT_DOUBLE_EQ(data->GetUnlockCost(dining_room::TableType::Big, 3), 120000.0);
    EXPECT_THROW(data->GetUnlockCost(dining_room::TableType::Big, 5), platform::core::InvalidOperationError);

    // The slot count comes from the unlock costs: without them the reader can still be built from
    // the seat rows, but GetMaxSlots no longer finds the type.
    unlockCosts->Params.clear();
    TableImporter withoutCosts(tables, unlockCosts);
    EXPECT_THROW(withoutCosts.GetMaxSlots(dining_room::TableType::Big), KeyNotFoundError);
}

TEST_F(TableDataTest, TableExperienceCountsOncePerTableOfTheType) {
    auto small = std::make_shared<shell::design::SmallTableEntity>();
    small->Params = {{1, 1, 0, 0, 0, 0, 0, 5}, {1, 1, 1, 0, 10, 1, 0, 10}};
    // The factor four is the slot count that the fixture's unlock costs give for type 0, so
    // changing those rows can change the total below.
    auto importer =
        std::make_shared<SmallTableImporter>(small, std::make_shared<TableImporter>(tables, unlockCosts));

    EXPECT_EQ(importer->TotalExperienceGain(), 60);  // (5 + 10) x four small tables

    auto big = std::make_shared<shell::design::BigTableEntity>();
    big->Params = {{1, 1, 0, 0, 0, 0, 0, 5}, {1, 1, 1, 0, 10, 1, 0, 10}};
    DiningRoomImporter dining(importer, std::make_shared<BigTableImporter>(
                                            big, std::make_shared<TableImporter>(tables, unlockCosts)));
    EXPECT_EQ(dining.GetDataForTable(dining_room::TableType::Small), importer);
    EXPECT_THROW(dining.GetDataForTable(static_cast<dining_room::TableType>(2)),
                 platform::core::ArgumentOutOfRangeError);
}

TEST(AreaBaseValuesDataTest, GivesEachAreaItsRowAndRefusesTimedAreasWithoutTime) {
    auto table = std::make_shared<shell::design::AreaBaseValuesEntity>();
    // Rows hold area, income and duration. Area 6 is accepted with a duration of 0, so the check
    // that refuses area 2 below does not cover every area.
    table->Params = {{5, 3, 8}, {6, 0, 0}, {3, 0, 12}};
    AreaBaseValuesData data(table);
    EXPECT_DOUBLE_EQ(data.GetBaseIncomeAmount(AreaType::Lobby), 3.0);
    EXPECT_DOUBLE_EQ(data.GetBaseDurationSeconds(AreaType::Kitchen), 12.0);
    EXPECT_THROW(data.GetBaseDurationSeconds(AreaType::Bathroom), KeyNotFoundError);

    table->Params.push_back({2, 0, 0});  // cleaning would take no time
    EXPECT_THROW(AreaBaseValuesData{table}, DesignTableError);
}

}  // namespace
}  // namespace corvalla::world::area_data
