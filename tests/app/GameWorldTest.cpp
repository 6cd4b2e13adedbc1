/*
 * Plays a new game in one harness, buys a room and a generator level, quits, and starts a second
 * harness on the same directory to check that the purchases and the cash were saved. The two runs
 * share nothing but the options and the files in that directory, so what the second one shows must
 * have come from disk.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/cash/ICashProvider.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "app/GameHarness.h"
#include "shell/services/scenes/SceneIndex.h"
#include "world/dining_room/DiningRoomModel.h"
#include "world/interactions/IInteractionSystem.h"
#include "world/power/IPowerConsumptionProvider.h"
#include "world/restaurant/IRestaurantProvider.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/RoomModel.h"

namespace corvalla::app {
namespace {

using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;
using world::AreaType;

// RunUntilLoaded compares this list in order, so the savegame scene has to stay ahead of the game
// scene.
const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// Upgrades the generator room's first component that the cash allows; gives (id, new level).
std::pair<int, int> UpgradeAGenerator(const world::rooms::IRoomCollectionProvider& rooms) {
    // Takes the first component in the collection's order that can be upgraded, and reads the
    // level after the increment. When none can, it gives (0, 0), which the caller tells apart by
    // the zero id.
    const auto generators = rooms.GetAreaUpgradeableComponentsCollectionProvider(AreaType::Power);
    for (const auto& [id, component] : generators->UpgradeableComponents()) {
        if (component->Provider()->CanUpgrade().Value()) {
            component->Modifier()->IncrementLevel();
            return {id, component->Provider()->Level().Value()};
        }
    }
    return {0, 0};
}

TEST(GameWorldTest, TheRestaurantIsBuiltInTheGameSceneAndWhatThePlayerBuysSurvivesARestart) {
    foundation::savegame::testing::TempDirectory directory;
    HarnessOptions options;
    options.directory = directory.Path();
    int componentId = 0;
    int level = 0;
    double cash = 0;
    {
        GameHarness game(options);
        game.Start();
        ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
        auto scene = game.SceneContext(SceneIndex::Game);
        auto rooms = scene->Resolve<world::rooms::IRoomCollectionProvider>();
        EXPECT_TRUE(scene->Resolve<world::restaurant::IRestaurantProvider>()->IsOpen().Value())
            << "a new game starts in the morning";
        EXPECT_EQ(scene->Resolve<world::dining_room::DiningRoomModel>()->GetAllInteractions().size(), 6u);
        EXPECT_NE(scene->Resolve<world::interactions::IInteractionSystem>()->GetResolver(
                      actors::waypoints::Interaction::Cook),
                  nullptr);
        EXPECT_GT(scene->Resolve<world::power::IPowerConsumptionProvider>()->MaxPowerConsumption().Value(),
                  0);

        // Unlock reports nothing here, so the provider is asked whether the purchase went through.
        rooms->GetRoomModel(AreaType::Bathroom)->Unlock();
        ASSERT_TRUE(rooms->GetRoomProvider(AreaType::Bathroom)->IsUnlocked().Value())
            << "the restroom is cheap";
        std::tie(componentId, level) = UpgradeAGenerator(*rooms);
        ASSERT_NE(componentId, 0) << "a new game affords a first generator";
        // Read after both purchases, so it is the balance that the quit should save.
        cash = scene->Resolve<economy::cash::ICashProvider>()->Amount().Value();
        game.Quit();
    }

    // The options are copied into each harness, so this run begins at the same wall clock as the
    // first.
    GameHarness again(options);
    again.Start();
    ASSERT_TRUE(again.RunUntilLoaded(kPlaying));
    auto scene = again.SceneContext(SceneIndex::Game);
    auto rooms = scene->Resolve<world::rooms::IRoomCollectionProvider>();
    EXPECT_TRUE(rooms->GetRoomProvider(AreaType::Bathroom)->IsUnlocked().Value());
    EXPECT_EQ(rooms->GetAreaUpgradeableComponentsCollectionProvider(AreaType::Power)
                  ->UpgradeableComponents()
                  .At(componentId)
                  ->Provider()
                  ->Level()
                  .Value(),
              level);
    // Any charge or payment made while loading would show up here as a difference.
    EXPECT_DOUBLE_EQ(scene->Resolve<economy::cash::ICashProvider>()->Amount().Value(), cash);
}

}  // namespace
}  // namespace corvalla::app
