/*
 * Checks the content of a new savegame against the shipped design data, and that it survives being
 * written as JSON and read back. The fixture builds a real factory on a clock fixed at CreatedAt,
 * so creation stamps are known in advance. Expected values are mostly read from the same design
 * data the factory uses, while the order of staff, tables and rooms is spelled out here.
 * ExpectStartLevels holds the rule for upgradeable components, which tables and rooms share.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include "foundation/extensions/EnumHelper.h"
#include "foundation/extensions/Guid.h"
#include "shell/ShellTestSupport.h"
#include "shell/savegame/CurrentSavegameVersionProvider.h"
#include "shell/savegame/SavegameFactory.h"
#include "shell/savegame/SavegameJsonParser.h"
#include "shell/savegame/ShippedDesignData.h"
#include "shell/savegame/json/DebugJsonSerializerSettingsProvider.h"
#include "shell/savegame/json/JsonConvertersProvider.h"
#include "shell/savegame/json/JsonSerializerSettingsProvider.h"
#include "shell/services/time/ApplicationTimeSavegameFactory.h"

namespace corvalla::shell::savegame {
namespace {

using economy::staff::StaffType;
using foundation::extensions::EnumHelper;
using platform::time::DateTime;
using platform::time::DateTimeKind;
using world::AreaType;
using world::dining_room::TableType;

const DateTime CreatedAt(2025, 6, 1, 12, 0, 0, DateTimeKind::Utc);

struct FactoryFixture : ::testing::Test {
    const testing::ShippedDesignData& design = testing::Shipped();
    std::shared_ptr<platform::rx::ManualScheduler> scheduler = shell::testing::SchedulerAt(CreatedAt);

    // Settings are a parameter because they decide how the factory's parser reads JSON; the
    // read-back test builds one factory for each kind.
    std::shared_ptr<SavegameFactory> MakeFactory(
        std::shared_ptr<json::IJsonSerializerSettingsProvider> settings) {
        return std::make_shared<SavegameFactory>(
            std::make_shared<CurrentSavegameVersionProvider>(),
            std::make_shared<services::time::ApplicationTimeSavegameFactory>(scheduler),
            std::make_shared<SavegameJsonParser>(settings), design.restaurant, design.staff, design.rooms,
            design.diningRoom, design.cleaning, design.kitchen, design.lobby, design.power, design.bathroom);
    }
    // Has to stay below design and scheduler: MakeFactory reads both, and members are initialised
    // in the order they are declared.
    std::shared_ptr<SavegameFactory> factory =
        MakeFactory(std::make_shared<json::JsonSerializerSettingsProvider>(
            std::make_shared<json::JsonConvertersProvider>()));
};

// Each record a component at its start level: free up to it, the next level paid for (or none).
void ExpectStartLevels(const std::vector<UpgradeableComponentSavegame>& records,
                       const testing::ComponentRows* rows) {
    // Null rows stand for something without components, and then the record list has to be empty.
    const int amount = rows ? rows->AmountOfComponents() : 0;
    // A failure here leaves only this helper, not the calling test, but it does keep the loop from
    // indexing past the records.
    ASSERT_EQ(static_cast<int>(records.size()), amount);
    for (int index = 0; index < amount; ++index) {
        const auto& record = records[index];
        // Component ids count from 1, so the record at index 0 has id 1.
        EXPECT_EQ(record.ComponentId, index + 1);
        EXPECT_GE(record.Level, 0) << "component " << record.ComponentId << " has no free level 0";
        // A record at level 2 needs costs of at most 0 for levels 0, 1 and 2, and a cost above 0
        // for level 3. This pins the start level to the last free one before the first paid one.
        for (int level = 0; level <= record.Level; ++level) {
            EXPECT_LE(rows->GetUpgradeCost(record.ComponentId, level), 0.0);
        }
        // A component that starts at its highest level has no next row to ask the price of.
        if (rows->HasLevel(record.ComponentId, record.Level + 1)) {
            EXPECT_GT(rows->GetUpgradeCost(record.ComponentId, record.Level + 1), 0.0);
        }
    }
}

TEST_F(FactoryFixture, ANewGameFromTheShippedDesignData) {
    const auto savegame = factory->CreateNew();
    EXPECT_EQ(savegame->Version, 1);
    // 32 hexadecimal digits and 4 hyphens. Parsing the id and printing it again must give the same
    // text, so it is in the form that Guid itself writes.
    EXPECT_EQ(savegame->Id.size(), 36u);
    EXPECT_EQ(foundation::extensions::Guid::Parse(savegame->Id)->ToString(), savegame->Id);
    EXPECT_NE(factory->CreateNew()->Id, savegame->Id);

    const auto& data = savegame->Data;
    ASSERT_EQ(data.TutorialCollectionSavegame.TutorialSavegames.size(), 1u);
    EXPECT_EQ(data.TutorialCollectionSavegame.TutorialSavegames[0], TutorialSavegame{});
    EXPECT_EQ(data.CashSavegame.Cash, design.restaurant->StartCashAmount());
    EXPECT_EQ(data.ApplicationTimeSavegame.LastSavedTimeStamp.Time(), CreatedAt);
    EXPECT_EQ(data.SessionSavegame, SessionSavegame{});
    EXPECT_EQ(data.IdleSavegame.OfflineSeconds, 0);
    // A tick is 100 nanoseconds, so a minute has 600,000,000. A start at minute 480 gives
    // 288,000,000,000, which is why the cast to 64 bits comes before the multiplication.
    EXPECT_EQ(data.GameTimeSavegame.GameTimeTicks,
              static_cast<std::int64_t>(design.restaurant->StartAtMinute()) * 600'000'000);
    EXPECT_EQ(data.GameTimeSavegame.TotalDays, 0u);
    EXPECT_EQ(data.StarsSavegame.GainedExperience, 0);
    EXPECT_FALSE(data.RateUsSavegame.HasSeenRateUsPanel);
    EXPECT_EQ(data.AdCampaignSavegame.StartsAt, DateTime::MinValue());
    EXPECT_EQ(data.AdCampaignSavegame.EndsAt, DateTime::MinValue());

    const auto& staff = data.AllAreaStaffSavegame.AllAreaStaffSavegames;
    ASSERT_EQ(staff.size(), 4u);
    // The position in the list matters as well as the content: each entry is compared with the
    // type at the same index, then with that type's minimum count.
    const std::vector<StaffType> staffOrder = {StaffType::Waiter, StaffType::Cleaner, StaffType::Chef,
                                               StaffType::Host};
    for (std::size_t index = 0; index < staff.size(); ++index) {
        EXPECT_EQ(staff[index].StaffType, staffOrder[index]);
        EXPECT_EQ(staff[index].CurrentStaffCount, design.staff->MinStaff(staffOrder[index]));
    }

    const auto& tables = data.AllDiningTablesSavegame.AllDiningTables;
    // Two small tables, then four big ones, with only the first unlocked. Locked tables carry
    // their components at start level too.
    const std::vector<std::pair<TableType, bool>> tableOrder = {
        {TableType::Small, true}, {TableType::Small, false}, {TableType::Big, false},
        {TableType::Big, false},  {TableType::Big, false},   {TableType::Big, false}};
    ASSERT_EQ(tables.size(), tableOrder.size());
    for (std::size_t index = 0; index < tables.size(); ++index) {
        // Adds the table's index to failure messages, including those raised inside
        // ExpectStartLevels, which does not know the table.
        SCOPED_TRACE(index);
        EXPECT_EQ(tables[index].DiningTableType, tableOrder[index].first);
        EXPECT_EQ(tables[index].IsUnlocked, tableOrder[index].second);
        ExpectStartLevels(
            tables[index].AllUpgradeableComponentSavegames,
            tableOrder[index].first == TableType::Small ? design.smallTables.get() : design.bigTables.get());
    }

    const auto& rooms = data.AllRoomsSavegame.AllRooms;
    ASSERT_EQ(rooms.size(), 9u);
    const std::set<AreaType> withComponents = {AreaType::Cleaning, AreaType::Kitchen, AreaType::Lobby,
                                               AreaType::Power, AreaType::Bathroom};
    for (std::size_t index = 0; index < rooms.size(); ++index) {
        // Rooms are stored in the order of the area values, which start at 1: index 0 holds area 1
        // and index 8 holds area 9.
        const auto area = static_cast<AreaType>(index + 1);
        SCOPED_TRACE(EnumHelper<AreaType>::Name(area));
        EXPECT_EQ(rooms[index].AreaType, area);
        EXPECT_EQ(rooms[index].IsUnlocked, design.rooms->StartUnlocked(area));
        // The four areas outside the set must have no component records at all.
        EXPECT_EQ(rooms[index].AllUpgradeableComponentSavegames.empty(), !withComponents.contains(area));
        ExpectStartLevels(rooms[index].AllUpgradeableComponentSavegames, design.RoomRowsOf(area));
    }
}

TEST_F(FactoryFixture, ANewGameReadsBackUnderBothSettings) {
    const auto debugSettings = std::make_shared<json::DebugJsonSerializerSettingsProvider>(
        std::make_shared<json::JsonConvertersProvider>());
    const auto releaseSettings = std::make_shared<json::JsonSerializerSettingsProvider>(
        std::make_shared<json::JsonConvertersProvider>());
    for (const auto& settings : std::vector<std::shared_ptr<json::IJsonSerializerSettingsProvider>>{
             releaseSettings, debugSettings}) {
        const auto made = MakeFactory(settings);
        const auto savegame = made->CreateNew();
        const std::string text = SavegameJsonParser(settings).ToJson(*savegame);
        // Declared inside the loop, so it starts out null for each kind of settings and a result
        // from the first pass cannot satisfy the second.
        std::shared_ptr<Savegame> loaded;
        made->Create(foundation::savegame::SavegameJsonObject(1, text))
            ->Then(
                [&](const LoadedSavegame& value) {
                    loaded = value.savegame;
                    // Text that was just written from a new game must load as it is, without the
                    // factory having to repair anything.
                    EXPECT_TRUE(value.repairs.empty());
                },
                   [](const foundation::savegame::LoadErrorPtr& error) { ADD_FAILURE() << error->Text(); });
        // The handlers have to run before Then() returns. If loading fails or has not finished,
        // the pointer is still null and the test stops before using it.
        ASSERT_TRUE(loaded);
        EXPECT_EQ(*loaded, *savegame);
    }
}

}  // namespace
}  // namespace corvalla::shell::savegame
