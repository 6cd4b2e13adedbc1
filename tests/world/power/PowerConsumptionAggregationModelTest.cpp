#include <gtest/gtest.h>

#include <vector>

#include "world/WorldTestSupport.h"
#include "world/dining_room/DiningRoomModel.h"
#include "world/power/IPowerConsumptionProvider.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/RoomModel.h"

namespace corvalla::world::power {
namespace {

constexpr AreaType kServiceRooms[] = {AreaType::Kitchen, AreaType::Lobby, AreaType::Bathroom,
                                      AreaType::Cleaning, AreaType::Power};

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
    ASSERT_GT(kitchenNeed, 0);

    for (AreaType area : kServiceRooms) {
        rooms->GetRoomModel(area)->SetIsUnlocked(false);
    }
    EXPECT_EQ(power->PowerConsumption().Value(), 0);

    rooms->GetRoomModel(AreaType::Kitchen)->SetIsUnlocked(true);
    EXPECT_EQ(power->PowerConsumption().Value(), kitchenNeed);

    // A kitchen upgrade counts at once; a table's never does.
    const auto& kitchen = rooms->GetAreaUpgradeableComponentsCollectionProvider(AreaType::Kitchen);
    kitchen->UpgradeableComponents().begin()->second->Modifier()->IncrementLevel();
    EXPECT_EQ(power->PowerConsumption().Value(), NeedOf(*rooms, AreaType::Kitchen));
    const int used = power->PowerConsumption().Value();
    const auto& table = *world.Get<dining_room::DiningRoomModel>()->TableBundles()[0]->Components();
    for (const auto& [id, component] : table.UpgradeableComponents()) {
        component->Modifier()->IncrementLevel();
    }
    EXPECT_EQ(power->PowerConsumption().Value(), used);

    rooms->GetRoomModel(AreaType::Kitchen)->SetIsUnlocked(false);
    EXPECT_EQ(power->PowerConsumption().Value(), 0);
}

}  // namespace
}  // namespace corvalla::world::power
