/*
 * Builds a whole game world for each test, raises component levels, hires staff or sets the income
 * boost, and checks the numbers each area then reports. A value is usually read twice, once from
 * the area's own provider and once from its effects, which have to agree. Expected values come
 * from summing the design data at the current levels, except in the last test, which works them
 * out by hand. Design rows, stored levels and overrides are put in place before Build(), while
 * upgrades, hires and the boost come after it and must show at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "world/WorldTestSupport.h"
#include "world/area_data/ICleaningRoomData.h"
#include "world/area_data/IDiningRoomData.h"
#include "world/area_data/IKitchenData.h"
#include "world/area_data/ILobbyData.h"
#include "world/area_data/IPowerGenerationData.h"
#include "world/area_data/ITableData.h"
#include "world/bathroom/BathroomRoomModel.h"
#include "world/bathroom/ToiletInteractionResolver.h"
#include "world/bathroom/WashBasinInteractionResolver.h"
#include "world/cleaning_room/CleaningRoomModel.h"
#include "world/dining_room/DiningRoomModel.h"
#include "world/kitchen/KitchenRoomModel.h"
#include "world/lobby/LobbyRoomModel.h"
#include "world/power/IPowerConsumptionProvider.h"
#include "world/power_room/PowerRoomModel.h"

namespace corvalla::world::rooms {
namespace {

using economy::components::IAreaUpgradeableComponentsCollectionProvider;
using Effects = std::map<AreaInformationType, double>;

// Copies the effects into a map, so a test can keep a snapshot from before a change and compare it
// whole or by type. If a type came twice, the later value would win.
Effects EffectsOf(const IAreaUpgradeableComponentsCollectionProvider& area) {
    Effects effects;
    for (const auto& [type, value] : area.AreaEffects()) {
        effects[type] = value;
    }
    return effects;
}

// The area is const, yet its state changes: the level belongs to the component reached through the
// bundle's modifier, and the area's values follow it.
void Upgrade(const IAreaUpgradeableComponentsCollectionProvider& area, int componentId) {
    area.UpgradeableComponents().At(componentId)->Modifier()->IncrementLevel();
}

int LevelOf(const IAreaUpgradeableComponentsCollectionProvider& area, int componentId) {
    return area.UpgradeableComponents().At(componentId)->Provider()->Level().Value();
}

// The components' summed value at their levels, from the design data.
double SumOfValues(const IAreaUpgradeableComponentsCollectionProvider& area,
                   const area_data::IUpgradeableComponentsData& data) {
    double sum = 0;
    for (const auto& [id, bundle] : area.UpgradeableComponents()) {
        // The level is read afresh on each call, so a call after an upgrade gives the new sum. The
        // boost is not part of it, which is why tests multiply by the factor themselves.
        sum += data.GetValueAtLevel(id, bundle->Provider()->Level().Value());
    }
    return sum;
}

class AreaEffectsTest : public ::testing::Test {
protected:
    // Set in the constructor so that it is in place before a test calls Build(); it leaves enough
    // cash for the hires.
    AreaEffectsTest() { world.startCash = 1e6; }

    // Returns whether the hire went through. Callers assert it, since the checks that follow would
    // mean nothing without the new member of staff.
    bool Hire(economy::staff::StaffType type) {
        return world.Get<economy::staff::IAreaStaffCollectionProvider>()
            ->AreaStaffBundlesByStaffType()
            .at(type)
            ->Modifier()
            ->TryHire();
    }

    testing::WorldTestContext world;
};

TEST_F(AreaEffectsTest, TheKitchenIncomeFollowsItsComponentsAndTheBoost) {
    world.Build();
    auto kitchen = world.Get<kitchen::KitchenRoomModel>();
    // The kitchen has IncomeAmount from two interfaces, one giving an observable and one a plain
    // number. This reference selects the observable one.
    const kitchen::IKitchenProvider& provider = *kitchen;
    const auto& data = *world.Get<area_data::IKitchenData>();
    const double duration = provider.DurationSeconds();
    // Taken before the upgrade, so that level and level + 1 below are the two sides of it.
    const int level = LevelOf(*kitchen, 1);

    Upgrade(*kitchen, 1);

    EXPECT_DOUBLE_EQ(provider.IncomeAmount().Value(), SumOfValues(*kitchen, data));
    // Makes sure the upgrade really raises the value; with equal values the sum above would match
    // even if the income had ignored the new level.
    EXPECT_GT(data.GetValueAtLevel(1, level + 1), data.GetValueAtLevel(1, level));
    EXPECT_DOUBLE_EQ(provider.DurationSeconds(), duration);
    // Snapshot at factor 1, after the upgrade, to compare with the doubled cash effect below.
    const Effects before = EffectsOf(*kitchen);
    EXPECT_DOUBLE_EQ(before.at(AreaInformationType::Cash), provider.IncomeAmount().Value());

    world.boost->factor.SetValue(2);

    EXPECT_DOUBLE_EQ(provider.IncomeAmount().Value(), 2 * SumOfValues(*kitchen, data));
    EXPECT_DOUBLE_EQ(static_cast<const interactions::IEarnCashInteraction&>(*kitchen).IncomeAmount(),
                     provider.IncomeAmount().Value());
    // The base income leaves the boost out, so it still equals the bare sum while the boosted
    // income is twice that.
    EXPECT_DOUBLE_EQ(provider.BaseIncomeAmount(), SumOfValues(*kitchen, data));
    EXPECT_DOUBLE_EQ(EffectsOf(*kitchen).at(AreaInformationType::Cash),
                     2 * before.at(AreaInformationType::Cash));

    // Hiring a chef may change the customers entry alone, by one. That entry is checked and then
    // removed from both maps, so that comparing the rest shows nothing else moved.
    Effects hired = EffectsOf(*kitchen);
    ASSERT_TRUE(Hire(economy::staff::StaffType::Chef));
    Effects after = EffectsOf(*kitchen);
    EXPECT_EQ(after.at(AreaInformationType::Customers), hired.at(AreaInformationType::Customers) + 1);
    after.erase(AreaInformationType::Customers);
    hired.erase(AreaInformationType::Customers);
    EXPECT_EQ(after, hired);
}

TEST_F(AreaEffectsTest, TheLobbyWelcomeShortensWithItsComponentsAndItsIncomeDoesNot) {
    world.Build();
    auto lobby = world.Get<lobby::LobbyRoomModel>();
    const auto& data = *world.Get<area_data::ILobbyData>();
    // The lobby's row is picked by its position, so this relies on the order of the rows in the
    // table.
    const double base = world.Design<shell::design::AreaBaseValuesEntity>().Params[4].DurationSeconds;
    const double income = lobby->IncomeAmount();

    Upgrade(*lobby, 1);
    Upgrade(*lobby, 1);

    // Guards the next check: with a sum of 0 the duration would equal the base and no shortening
    // would be shown.
    EXPECT_GT(SumOfValues(*lobby, data), 0);
    // The summed values are the share of time saved: a sum of 0.25 would leave three quarters of
    // the base duration.
    EXPECT_DOUBLE_EQ(lobby->DurationSeconds().Value(), (1 - SumOfValues(*lobby, data)) * base);
    EXPECT_DOUBLE_EQ(EffectsOf(*lobby).at(AreaInformationType::Time), lobby->DurationSeconds().Value());
    EXPECT_FALSE(EffectsOf(*lobby).contains(AreaInformationType::Cash));
    EXPECT_DOUBLE_EQ(lobby->IncomeAmount(), income);
    world.boost->factor.SetValue(2);
    EXPECT_DOUBLE_EQ(lobby->IncomeAmount(), 2 * lobby->BaseIncomeAmount());
    // The boost multiplies the income only; the welcome takes as long as before.
    EXPECT_DOUBLE_EQ(lobby->DurationSeconds().Value(), (1 - SumOfValues(*lobby, data)) * base);
}

TEST_F(AreaEffectsTest, ATablesIncomeAndUpgradeShareFollowItsLevels) {
    world.Build();
    auto dining = world.Get<dining_room::DiningRoomModel>();
    // The first table is a small one, so its values are compared with the data for small tables.
    const auto& bundle = dining->TableBundles()[0];
    const auto& table = *bundle->Components();
    const auto& data =
        *world.Get<area_data::IDiningRoomData>()->GetDataForTable(dining_room::TableType::Small);

    Upgrade(table, 1);
    world.boost->factor.SetValue(3);

    EXPECT_DOUBLE_EQ(bundle->Provider()->IncomeAmount().Value(), 3 * SumOfValues(table, data));
    EXPECT_DOUBLE_EQ(bundle->Provider()->BaseIncomeAmount(), SumOfValues(table, data));
    int levels = 0;
    for (const auto& [id, component] : table.UpgradeableComponents()) {
        levels += component->Provider()->Level().Value();
    }
    // The share is the sum of all component levels over the total the data allows. The cast keeps
    // the division from being done in integers, which would give 0 for any table not yet full.
    EXPECT_DOUBLE_EQ(table.UpgradePercentage().Value(), static_cast<double>(levels) / data.GetTotalLevels());
    EXPECT_EQ(table.AreaType(), AreaType::Dining);
    const Effects effects = EffectsOf(table);
    EXPECT_DOUBLE_EQ(effects.at(AreaInformationType::Cash), bundle->Provider()->IncomeAmount().Value());
    EXPECT_DOUBLE_EQ(effects.at(AreaInformationType::Customers), 2);  // the small tables' slots
}

// The shipped readers refuse data without levels; a table still shows 0, not NaN, if it had none.
TEST_F(AreaEffectsTest, WithoutLevelsInTheDataATablesUpgradeShareIsZero) {
    world.gameOverrides = [](platform::di::Context& game, platform::di::Context& project) {
        // The real data is resolved from the project context and wrapped, and the replacement is
        // bound in the game context. Only the small tables' total is changed.
        auto tables = project.Resolve<area_data::IDiningRoomData>();
        auto small = std::make_shared<testing::OverriddenComponentData<testing::AnyComponentData>>(
            tables->GetDataForTable(dining_room::TableType::Small));
        small->totalLevels = 0;
        game.Bind<area_data::IDiningRoomData>().FromInstance(
            std::make_shared<testing::FixedDiningRoomData>(small, tables));
    };
    world.Build();

    const auto& table = *world.Get<dining_room::DiningRoomModel>()->TableBundles()[0]->Components();
    EXPECT_EQ(table.UpgradePercentage().Value(), 0.0);
}

TEST_F(AreaEffectsTest, TheRestroomSeatsTwoGuestsPerUnlockedStall) {
    world.Build();
    auto bathroom = world.Get<bathroom::BathroomRoomModel>();
    auto toilets = world.Get<bathroom::ToiletInteractionResolver>();
    auto basins = world.Get<bathroom::WashBasinInteractionResolver>();
    // Filled in by each successful TryFindInteraction below and reused from one call to the next.
    std::shared_ptr<interactions::IInteractionProvider> found;

    const auto stalls = bathroom->StallComponents();
    int unlocked = 0;
    for (const auto& stall : stalls) {
        unlocked += stall->IsUnlocked().Value() ? 1 : 0;
    }
    // Counted from the stalls' own state, so the check holds whatever number of them a new game
    // unlocks.
    EXPECT_DOUBLE_EQ(EffectsOf(*bathroom).at(AreaInformationType::Customers), 2.0 * unlocked);
    // Spots and stalls correspond by index: spot i can be used exactly when stall i is unlocked.
    for (std::size_t i = 0; i < stalls.size(); ++i) {
        EXPECT_EQ(toilets->Spots()[i]->IsAvailable(), stalls[i]->IsUnlocked().Value());
    }
    ASSERT_TRUE(basins->TryFindInteraction(4, found));
    // A wash basin has a fixed time of its own, while the toilet checked next takes the duration
    // the bathroom reports.
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<interactions::ITimedInteraction>(found)->DurationSeconds(),
                     0.25);
    ASSERT_TRUE(toilets->TryFindInteraction(4, found));
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<interactions::ITimedInteraction>(found)->DurationSeconds(),
                     static_cast<const bathroom::IBathroomProvider&>(*bathroom).DurationSeconds());
    EXPECT_FALSE(toilets->TryFindInteraction(5, found));  // stalls take four
}

TEST_F(AreaEffectsTest, TheCleaningRoomCountsTheTablesOfAShift) {
    // Shift 8:00 to 16:00, three cleaners; one cleaning takes 2 real seconds, which are 2 game
    // minutes, shortened by the first component's value. The shipped readers refuse values that
    // add up to 1 or more; the line is 0 then, not infinite.
    struct Case {
        double componentValue;
        double tables;
    };
    // The line is shift minutes x cleaners / minutes per cleaning: 480 x 3 / 2 = 720, and at half
    // the time 480 x 3 / 1 = 1440. At 1.0 the cleaning time is 0 and at 1.25 it is -0.5, and both
    // show 0 tables.
    for (const Case& c : {Case{0.0, 720}, Case{0.5, 1440}, Case{1.0, 0}, Case{1.25, 0}}) {
        // Each case needs a world of its own, because the shift, the base duration and the
        // component values have to be set before Build(). The fixture's world is not used here.
        testing::WorldTestContext cleaning;
        cleaning.startCash = 1e6;
        for (auto& row : cleaning.Design<shell::design::AreaStaffEntity>().Params) {
            if (row.StaffType == static_cast<int>(economy::staff::StaffType::Cleaner)) {
                row.StartShiftAtMinute = 480;
                row.EndShiftAtMinute = 960;
            }
        }
        for (auto& row : cleaning.Design<shell::design::AreaBaseValuesEntity>().Params) {
            if (row.AreaId == static_cast<int>(AreaType::Cleaning)) {
                row.DurationSeconds = 2;
            }
        }
        cleaning.gameOverrides = [&c](platform::di::Context& game, platform::di::Context& project) {
            auto data = std::make_shared<testing::OverriddenComponentData<area_data::ICleaningRoomData>>(
                project.Resolve<area_data::ICleaningRoomData>());
            // Only component 1 contributes, and it does so at any level, so the sum is exactly the
            // case's value whatever levels the new game starts with.
            data->value = [&c](int id, int) { return id == 1 ? c.componentValue : 0.0; };
            game.Bind<area_data::ICleaningRoomData>().FromInstance(data);
        };
        cleaning.Build();
        auto staff =
            cleaning.Get<economy::staff::IAreaStaffCollectionProvider>()->AreaStaffBundlesByStaffType();
        // One cleaner is there from the start, so two hires make the three that the expected
        // numbers count on.
        ASSERT_TRUE(staff.at(economy::staff::StaffType::Cleaner)->Modifier()->TryHire());
        ASSERT_TRUE(staff.at(economy::staff::StaffType::Cleaner)->Modifier()->TryHire());

        auto room = cleaning.Get<cleaning_room::CleaningRoomModel>();
        // The duration itself is not held at 0: for 1.25 it is expected to be (1 - 1.25) x 2 =
        // -0.5. Only the tables line treats such a value as 0.
        EXPECT_DOUBLE_EQ(room->DurationSeconds().Value(), (1 - c.componentValue) * 2) << c.componentValue;
        EXPECT_DOUBLE_EQ(EffectsOf(*room).at(AreaInformationType::Tables), c.tables) << c.componentValue;
    }
}

TEST_F(AreaEffectsTest, TheGeneratorsSetTheMaximumPower) {
    world.Build();
    auto power = world.Get<power_room::PowerRoomModel>();
    auto budget = world.Get<power::IPowerConsumptionProvider>();
    const auto& data = *world.Get<area_data::IPowerGenerationData>();

    // The power budget is a whole number, so the fraction of the sum is cut off: 26.9 would count
    // as 26.
    EXPECT_EQ(budget->MaxPowerConsumption().Value(), static_cast<int>(SumOfValues(*power, data)));
    Upgrade(*power, 1);
    EXPECT_EQ(budget->MaxPowerConsumption().Value(), static_cast<int>(SumOfValues(*power, data)));
    // The effect shows the budget's whole number and not the sum with its fraction.
    EXPECT_DOUBLE_EQ(EffectsOf(*power).at(AreaInformationType::Power), budget->MaxPowerConsumption().Value());
    EXPECT_EQ(power->RequiredPower(), 0);
}

// The checks above recompute the game's sums from the shipped data, as the game does; these
// values are worked out by hand from a few design cells and stored levels, so a mistake both
// would share shows here.
TEST_F(AreaEffectsTest, HandWorkedValuesFromASmallFixture) {
    using shell::design::KitchenEntity;
    using shell::design::LobbyEntity;
    using shell::design::PowerGeneratorEntity;
    using Row = shell::design::ComponentLevelRow;
    // The stored levels are edited here, before Build(), so that the models start from them.
    auto& stored = world.Data();

    // Each entry is a component and a level, then the value there: component 1 gives 7 at level 2
    // and 12 at level 3. Level 3 is filled in for the upgrade made later.
    testing::SetComponentColumn(world.Design<KitchenEntity>().Params, &KitchenEntity::Param::ComponentId,
                                &KitchenEntity::Param::ValueIncrease,
                                {{{1, 2}, 7}, {{1, 3}, 12}, {{2, 1}, 5}});
    testing::SetStoredLevels(testing::StoredComponents(stored, AreaType::Kitchen), {{1, 2}, {2, 1}});

    // Component 1 has values up to level 4 because the lobby is upgraded twice, from 2 to 4. The
    // fractions are exact in binary, so no rounding enters the sums.
    testing::SetComponentColumn(world.Design<LobbyEntity>().Params, &LobbyEntity::Param::ComponentId,
                                &LobbyEntity::Param::CycleSpeed,
                                {{{1, 2}, 0.125}, {{1, 3}, 0.25}, {{1, 4}, 0.375}, {{2, 1}, 0.125}});
    testing::SetStoredLevels(testing::StoredComponents(stored, AreaType::Lobby), {{1, 2}, {2, 1}});
    for (auto& row : world.Design<shell::design::AreaBaseValuesEntity>().Params) {
        if (row.AreaId == static_cast<int>(AreaType::Lobby)) {
            row.DurationSeconds = 8;
        }
    }

    // Every small-table component ends at level 4.
    std::vector<Row>& small = world.Design<shell::design::SmallTableEntity>().Params;
    // Cutting the rows off at level 4 fixes the divisor of the upgrade share: 8 components x 4
    // levels = 32.
    std::erase_if(small, [](const Row& row) { return row.Level > 4; });
    testing::SetComponentColumn(small, &Row::ComponentId, &Row::ValueIncrease,
                                {{{1, 2}, 4.0}, {{1, 3}, 6.0}, {{2, 1}, 1.5}, {{3, 1}, 0.5}});
    // Stored table 0 is the one read back as TableBundles()[0] below.
    testing::SetStoredLevels(
        stored.AllDiningTablesSavegame.AllDiningTables.at(0).AllUpgradeableComponentSavegames,
        {{1, 2}, {2, 1}, {3, 1}});

    testing::SetComponentColumn(
        world.Design<PowerGeneratorEntity>().Params, &PowerGeneratorEntity::Param::ComponentID,
        &PowerGeneratorEntity::Param::PowerGain, {{{1, 2}, 20}, {{1, 3}, 30}, {{2, 1}, 6}});
    testing::SetStoredLevels(testing::StoredComponents(stored, AreaType::Power), {{1, 2}, {2, 1}});

    world.Build();
    auto kitchen = world.Get<kitchen::KitchenRoomModel>();
    const kitchen::IKitchenProvider& meals = *kitchen;
    auto lobby = world.Get<lobby::LobbyRoomModel>();
    const auto& bundle = world.Get<dining_room::DiningRoomModel>()->TableBundles()[0];
    const auto& table = *bundle->Components();
    auto power = world.Get<power_room::PowerRoomModel>();
    auto budget = world.Get<power::IPowerConsumptionProvider>();
    // The share below is divided by 32, which holds only with 8 components. If the shipped design
    // gets another number, the test stops here and not at a puzzling fraction.
    ASSERT_EQ(world.Get<area_data::IDiningRoomData>()
                  ->GetDataForTable(dining_room::TableType::Small)
                  ->AmountOfComponents(),
              8);  // so 32 levels in all

    // At the stored levels, with no upgrade and no boost. Components that were given no level add
    // nothing to these sums.
    EXPECT_DOUBLE_EQ(meals.IncomeAmount().Value(), 12);               // 7 + 5
    EXPECT_DOUBLE_EQ(lobby->DurationSeconds().Value(), 6);            // (1 - 0.125 - 0.125) x 8
    EXPECT_DOUBLE_EQ(bundle->Provider()->IncomeAmount().Value(), 6);  // 4 + 1.5 + 0.5
    EXPECT_DOUBLE_EQ(table.UpgradePercentage().Value(), 0.125);       // (2 + 1 + 1) / 32
    EXPECT_EQ(budget->MaxPowerConsumption().Value(), 26);             // 20 + 6

    // Component 1 goes from level 2 to 3 in the kitchen, the table and the power room, and to 4 in
    // the lobby; component 2 stays where it was.
    Upgrade(*kitchen, 1);
    Upgrade(*lobby, 1);
    Upgrade(*lobby, 1);
    Upgrade(table, 1);
    Upgrade(*power, 1);
    // Doubles the kitchen's and the table's income. The lobby's duration, the upgrade share and
    // the power below must come out as if it were still 1.
    world.boost->factor.SetValue(2);

    EXPECT_DOUBLE_EQ(meals.BaseIncomeAmount(), 17);  // 12 + 5
    EXPECT_DOUBLE_EQ(meals.IncomeAmount().Value(), 34);
    EXPECT_DOUBLE_EQ(EffectsOf(*kitchen).at(AreaInformationType::Cash), 34);
    EXPECT_DOUBLE_EQ(lobby->DurationSeconds().Value(), 4);  // (1 - 0.375 - 0.125) x 8
    EXPECT_DOUBLE_EQ(EffectsOf(*lobby).at(AreaInformationType::Time), 4);
    EXPECT_DOUBLE_EQ(bundle->Provider()->BaseIncomeAmount(), 8);  // 6 + 1.5 + 0.5
    EXPECT_DOUBLE_EQ(bundle->Provider()->IncomeAmount().Value(), 16);
    EXPECT_DOUBLE_EQ(table.UpgradePercentage().Value(), 0.15625);  // (3 + 1 + 1) / 32
    EXPECT_EQ(budget->MaxPowerConsumption().Value(), 36);          // 30 + 6
    EXPECT_DOUBLE_EQ(EffectsOf(*power).at(AreaInformationType::Power), 36);
}

}  // namespace
}  // namespace corvalla::world::rooms
