/*
 * Loads the full game headless and checks that the scene's object tree follows the room models:
 * lock state, table views, oven sprites and street cars. Objects are looked up by their path in
 * the hierarchy, so renaming or moving a view breaks these checks even when the game looks the
 * same.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "app/GameHarness.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/services/scenes/SceneIndex.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/RoomModel.h"
#include "world/street/DecorativeCarSpawner.h"

namespace corvalla::app {
namespace {

using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;
using world::AreaType;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

TEST(WorldViewsGameTest, TheGameSceneHoldsTheDrawnRestaurantInStepWithTheRooms) {
    foundation::savegame::testing::TempDirectory directory;
    HarnessOptions options;
    options.directory = directory.Path();
    GameHarness game(options);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    auto scene = game.engine->Scenes()->Find(static_cast<int>(SceneIndex::Game));
    ASSERT_NE(scene, nullptr);
    // A reference into the scene, which the shared pointer above keeps alive; later lookups
    // therefore see objects added while the game runs.
    const auto& objects = scene->Objects();

    // Each room view hangs under its area's anchor and shows its lock.
    auto bathroom = objects.Find("World/Areas/Bathroom/Bathroom room");
    ASSERT_NE(bathroom, nullptr);
    auto rooms = game.SceneContext(SceneIndex::Game)->Resolve<world::rooms::IRoomCollectionProvider>();
    ASSERT_FALSE(rooms->GetRoomProvider(AreaType::Bathroom)->IsUnlocked().Value());
    EXPECT_TRUE(bathroom->Find("Locked")->ActiveSelf());
    EXPECT_FALSE(bathroom->Find("Unlocked")->ActiveSelf());
    // No frame runs between the unlock and the checks, so the view has to react to the model's
    // change at once.
    rooms->GetRoomModel(AreaType::Bathroom)->Unlock();
    EXPECT_FALSE(bathroom->Find("Locked")->ActiveSelf());
    EXPECT_TRUE(bathroom->Find("Unlocked")->ActiveSelf());

    // Every table has its view at a table spot, and the kitchen's ovens show the kitchen's levels.
    int tables = 0;
    // Only direct children of World are searched, and the leading space in the pattern requires a
    // word before "table".
    for (const auto& root : objects.Find("World")->Children()) {
        tables += root->Name().find(" table") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(tables, 6);
    auto kitchen = objects.Find("World/Areas/Kitchen/Kitchen room/Unlocked");
    ASSERT_NE(kitchen, nullptr);
    // Index 1 is the component whose level the oven sprites follow.
    const int ovenLevel = rooms->GetAreaUpgradeableComponentsCollectionProvider(AreaType::Kitchen)
                              ->UpgradeableComponents()
                              .At(1)
                              ->Provider()
                              ->Level()
                              .Value();
    int ovens = 0;
    for (const auto& piece : kitchen->Children()) {
        if (piece->Name() == "kitchen/oven") {
            ++ovens;
            // At level 0 the oven objects still exist and are counted; just their renderers are
            // off.
            EXPECT_EQ(piece->GetComponent<platform::render::SpriteRenderer>()->IsEnabled(), ovenLevel > 0);
        }
    }
    EXPECT_EQ(ovens, 5);

    // Cars take to the street.
    game.RunFrames(60 * 15);
    auto spawner = game.SceneContext(SceneIndex::Game)->Resolve<world::street::DecorativeCarSpawner>();
    EXPECT_GT(spawner->PoolSize(0) + spawner->PoolSize(1), 0u);
    EXPECT_FALSE(objects.Find("World/Cars")->Children().empty());
    game.Quit();
}

}  // namespace
}  // namespace corvalla::app
