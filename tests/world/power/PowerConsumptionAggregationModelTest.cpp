/*
 * Checks that the power in use equals the summed needs of the components in the unlocked service
 * rooms, and that it follows locks and upgrades with no update call in between. The first test
 * takes its expected sums from the live components. The second writes chosen design cells and
 * stored levels before Build and compares with fixed totals. Both also upgrade a dining table and
 * expect the total to stay as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/WorldTestSupport.h"
#include "world/dining_room/DiningRoomModel.h"
#include "world/power/IPowerConsumptionProvider.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/RoomModel.h"

namespace corvalla::world::power {
namespace {

// The rooms whose components can add to the total. Parking is absent because it has no component
// collection, and asking for one throws.
constexpr AreaType kServiceRooms[] = {AreaType::Kitchen, AreaType::Lobby, AreaType::Bathroom,
                                      AreaType::Cleaning, AreaType::Power};

// Sums the needs whether or not the room is unlocked, so the caller has to check that itself. The
// result is a snapshot and must be taken again after an upgrade.
int NeedOf(const rooms::IRoomCollectionProvider& rooms, AreaType area) {
    int need = 0;
    for (const auto& [id, component] :
         rooms.GetAreaUpgradeableComponentsCollectionProvider(area)->UpgradeableComponents()) {
        need += component->Provider()->CurrentPowerRequirement().Value();
    }
    return need;
}

TEST(PowerConsumptionAggregationModelTest, ThePowerUsedIsTheNeedOfTheUnlockedRoomsOnly) {
    testing::WorldTestContext world;
    world.startCash = 1e9;
    world.Build();
    auto rooms = world.Get<rooms::IRoomCollectionProvider>();
    auto power = world.Get<IPowerConsumptionProvider>();
    int expected = 0;
    for (AreaType area : kServiceRooms) {
        if (rooms->GetRoomProvider(area)->IsUnlocked().Value()) {
            expected += NeedOf(*rooms, area);
        }
    }
    EXPECT_EQ(power->PowerConsumption().Value(), expected) << "right from the start";
    const int kitchenNeed = NeedOf(*rooms, AreaType::Kitchen);
    // With a need of zero, the later checks on the kitchen would pass even if its unlocking were
    // ignored.
    ASSERT_GT(kitchenNeed, 0);

    // Sets the flag on the models directly instead of buying, which also allows locking a room
    // again. The total must therefore lose a room's need as well as gain it.
    for (AreaType area : kServiceRooms) {
        rooms->GetRoomModel(area)->SetIsUnlocked(false);
    }
    EXPECT_EQ(power->PowerConsumption().Value(), 0);

    rooms->GetRoomModel(AreaType::Kitchen)->SetIsUnlocked(true);
    EXPECT_EQ(power->PowerConsumption().Value(), kitchenNeed);

    // A kitchen upgrade counts at once; a table's never does.
    const auto& kitchen = rooms->GetAreaUpgradeableComponentsCollectionProvider(AreaType::Kitchen);
    // Takes whichever component comes first; the expected need is summed again afterwards, so it
    // does not matter which one that is.
    kitchen->UpgradeableComponents().begin()->second->Modifier()->IncrementLevel();
    EXPECT_EQ(power->PowerConsumption().Value(), NeedOf(*rooms, AreaType::Kitchen));
    // Taken after the kitchen upgrade, as the baseline that upgrading each component of the first
    // table must leave unchanged.
    const int used = power->PowerConsumption().Value();
    const auto& table = *world.Get<dining_room::DiningRoomModel>()->TableBundles()[0]->Components();
    for (const auto& [id, component] : table.UpgradeableComponents()) {
        component->Modifier()->IncrementLevel();
    }
    EXPECT_EQ(power->PowerConsumption().Value(), used);

    rooms->GetRoomModel(AreaType::Kitchen)->SetIsUnlocked(false);
    EXPECT_EQ(power->PowerConsumption().Value(), 0);
}

// The needs worked out by hand from a few design cells and stored levels, beside the sums above
// that the test takes from the components as the game does.
TEST(PowerConsumptionAggregationModelTest, HandWorkedNeedsFromASmallFixture) {
    using shell::design::KitchenEntity;
    using shell::design::LobbyEntity;
    using Row = shell::design::ComponentLevelRow;
    testing::WorldTestContext world;
    world.startCash = 1e9;
    auto& stored = world.Data();
    // Each entry reads component id, level, then need: component 1 needs 4 at level 2 and 5 at
    // level 3, component 2 needs 2 at level 1.
    testing::SetComponentColumn(world.Design<KitchenEntity>().Params, &KitchenEntity::Param::ComponentId,
                                &KitchenEntity::Param::PowerConsumption,
                                {{{1, 2}, 4}, {{1, 3}, 5}, {{2, 1}, 2}});
    // Pairs of component id and level, which pick the cells 4 and 2 from above. Stored before
    // Build, so the kitchen starts with a need of 6.
    testing::SetStoredLevels(testing::StoredComponents(stored, AreaType::Kitchen), {{1, 2}, {2, 1}});
    // The column has another name in this entity but counts in the same way, here 3 for component
    // 1 at level 1.
    testing::SetComponentColumn(world.Design<LobbyEntity>().Params, &LobbyEntity::Param::ComponentId,
                                &LobbyEntity::Param::PowerCost, {{{1, 1}, 3}});
    testing::SetStoredLevels(testing::StoredComponents(stored, AreaType::Lobby), {{1, 1}});
    testing::SetComponentColumn(world.Design<shell::design::CleaningEntity>().Params, &Row::ComponentId,
                                &Row::PowerConsumption, {{{1, 1}, 1}});
    testing::SetStoredLevels(testing::StoredComponents(stored, AreaType::Cleaning), {{1, 1}});
    // The restroom starts locked.
    testing::SetComponentColumn(world.Design<shell::design::BathroomEntity>().Params, &Row::ComponentId,
                                &Row::PowerConsumption, {{{1, 1}, 10}});
    // Selects the need of 10, so counting the locked restroom would give 20 at the start instead
    // of 10.
    testing::SetStoredLevels(testing::StoredComponents(stored, AreaType::Bathroom), {{1, 1}});
    // A table's need, were it counted, would show.
    testing::SetComponentColumn(world.Design<shell::design::SmallTableEntity>().Params, &Row::ComponentId,
                                &Row::PowerConsumption, {{{1, 1}, 50}, {{1, 2}, 50}, {{1, 3}, 50}});
    world.Build();
    auto rooms = world.Get<rooms::IRoomCollectionProvider>();
    auto power = world.Get<IPowerConsumptionProvider>();
    // The first total and the later rise by 10 both rest on this room being locked at the start.
    ASSERT_FALSE(rooms->GetRoomProvider(AreaType::Bathroom)->IsUnlocked().Value());

    EXPECT_EQ(power->PowerConsumption().Value(), 10);  // kitchen 4 + 2, lobby 3, cleaning 1

    // Raises component 1 from level 2 to 3, so its need of 4 is replaced by 5 and the total grows
    // by 1, not by 5.
    rooms->GetAreaUpgradeableComponentsCollectionProvider(AreaType::Kitchen)
        ->UpgradeableComponents()
        .At(1)
        ->Modifier()
        ->IncrementLevel();
    EXPECT_EQ(power->PowerConsumption().Value(), 11);  // kitchen 5 + 2
    const auto& table = *world.Get<dining_room::DiningRoomModel>()->TableBundles()[0]->Components();
    // The design gives this component a need of 50 at levels 1 to 3, so a counted table would lift
    // the total far above 11.
    table.UpgradeableComponents().At(1)->Modifier()->IncrementLevel();
    EXPECT_EQ(power->PowerConsumption().Value(), 11);

    rooms->GetRoomModel(AreaType::Bathroom)->SetIsUnlocked(true);
    // The unlocked restroom brings its whole need at once: 11 + 10.
    EXPECT_EQ(power->PowerConsumption().Value(), 21);
    // Locking takes away the kitchen's current need of 5 + 2, not the 6 it started with: 21 - 7 is
    // 14.
    rooms->GetRoomModel(AreaType::Kitchen)->SetIsUnlocked(false);
    EXPECT_EQ(power->PowerConsumption().Value(), 14);  // lobby 3, cleaning 1, restroom 10
}

}  // namespace
}  // namespace corvalla::world::power
