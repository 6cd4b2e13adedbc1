#include <gtest/gtest.h>

#include <vector>

#include "app/GameHarness.h"
#include "economy/idle_cash/ICustomerThroughputProvider.h"
#include "economy/idle_cash/IIdleCashProvider.h"
#include "economy/instant_cash/IInstantCashActorProvider.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "shell/services/scenes/SceneIndex.h"
#include "world/dining_room/TableType.h"

namespace corvalla::app {
namespace {

using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// A new game of the shipped restaurant: one small table unlocked, one chef, one waiter, no star.
//   process time  12 s eating + 12 s cooking / 1 chef + 8 s waiter walk / 1 waiter + 8 s guest walk = 40 s
//   lobby rate    1 / 8 s = 0.125; weights (share of unlocked tables, at least 0.1): small 1, big 0.1
//   small rate    min(0.125, 1 / 40 x 1) = 0.025; big 0; served = mean 0.0125
//   lobby share   0.125 x 3 = 0.375; restroom 0.0125 x 3 x 40 % = 0.015; tables 0.025 x (8 + kitchen 8) = 0.4
//   total         0.79 x the 0-star factor 0.3 = 0.237 per second; 1,020 opening minutes of 1 s each
TEST(IncomeEstimateGameTest, ANewGameEstimatesItsIncomeFromTheShippedTables) {
    foundation::savegame::testing::TempDirectory directory;
    HarnessOptions options;
    options.directory = directory.Path();
    GameHarness game(options);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    auto scene = game.SceneContext(SceneIndex::Game);
    auto throughput = scene->Resolve<economy::idle_cash::ICustomerThroughputProvider>();
    auto idle = scene->Resolve<economy::idle_cash::IIdleCashProvider>();

    EXPECT_DOUBLE_EQ(throughput->LobbyCustomersPerSecond().Value(), 0.125);
    EXPECT_DOUBLE_EQ(throughput->CustomersPerSecondByTable().at(world::dining_room::TableType::Small), 0.025);
    EXPECT_DOUBLE_EQ(throughput->CustomersPerSecond().Value(), 0.0125);
    EXPECT_NEAR(idle->IdleCashPerSecond().Value(), 0.237, 1e-12);
    EXPECT_NEAR(idle->DailyIncomeAmount().Value(), 1020 * 0.237, 1e-9);
    EXPECT_FALSE(scene->Resolve<economy::instant_cash::IInstantCashActorProvider>()->IsActive().Value())
        << "a new game starts at 9:01, no VIP hour";
    game.Quit();
}

}  // namespace
}  // namespace corvalla::app
