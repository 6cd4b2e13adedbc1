/*
 * Builds the world from the shipped layout and dressing files, without sprites, and compares what
 * the views report with the layout itself. Each test makes its own World, because handing out
 * table spots, fading lights and adding cars all change the built world. Positions are compared
 * with the loaded data and not with literals, so most edits to the layout do not break the tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/layout/WorldLayoutLoader.h"
#include "platform/engine/Scene.h"
#include "world/street/views/DecorativeCarViews.h"
#include "world/views/WorldTemplate.h"

namespace corvalla::world::views {
namespace {

using ::testing::HasSubstr;

// Built from the source directory given at compile time, so the tests find the data from any
// working directory.
const std::string kData = std::string(CORVALLA_SOURCE_DIR) + "/data";

// The shipped layout and dressing, without the art (nothing is drawn, everything is placed).
struct World {
    // The layout and the scene are initialised as members before this body runs, so Build can
    // already use both.
    World() {
        root = scene.CreateObject("World");
        built = WorldTemplate::Build(*root, Dressing::LoadFile(kData + "/art/world/Dressing.json"), layout,
                                     std::make_shared<WorldSprites>(nullptr));
    }
    actors::layout::WorldLayout layout =
        actors::layout::WorldLayoutLoader::LoadFile(kData + "/world/layout.json");
    platform::engine::Scene scene{"Game"};
    std::shared_ptr<platform::engine::SceneObject> root;
    // Declared last and therefore destroyed first, before the root, the scene and the layout it
    // was built from.
    WorldTemplate built;
};

TEST(WorldViewTest, TableSpotsGoOutInLayoutOrderUntilNoneIsLeft) {
    World world;
    std::vector<platform::core::Vector3> small;
    for (const auto& spot : world.layout.tables) {
        if (spot.tableType == static_cast<int>(dining_room::TableType::Small)) {
            small.push_back(spot.position);
        }
    }
    // Without a small table the loop below would pass without checking anything.
    ASSERT_FALSE(small.empty());
    // Each call uses up one spot, so the calls must be exactly as many as the layout has small
    // tables for the next one to fail.
    for (const auto& expected : small) {
        const auto at = world.built.worldView->GetTableLocationPosition(dining_room::TableType::Small);
        EXPECT_NEAR(at.x, expected.x, 1e-4f);
        EXPECT_NEAR(at.y, expected.y, 1e-4f);
    }
    // Written as try and catch because the message is checked along with the type.
    try {
        world.built.worldView->GetTableLocationPosition(dining_room::TableType::Small);
        ADD_FAILURE() << "a spot was handed out twice";
    } catch (const platform::core::ArgumentOutOfRangeError& error) {
        EXPECT_THAT(error.what(), HasSubstr("No free table spot found for table type: Small"));
    }
}

TEST(WorldViewTest, TheWorldHoldsAnAnchorPerAreaTheStreetLanesAndTheNightLights) {
    World world;
    const auto& view = *world.built.worldView;
    for (const auto& area : world.layout.areas) {
        const auto at = view.GetAreaLocationParent(static_cast<AreaType>(area.areaType))->WorldPosition();
        EXPECT_NEAR(at.x, area.position.x, 1e-4f) << area.name;
        EXPECT_NEAR(at.y, area.position.y, 1e-4f) << area.name;
    }
    // An area without an anchor must throw, so a caller never gets a null parent to place things
    // under.
    EXPECT_THROW(view.GetAreaLocationParent(AreaType::MilkshakeBar), platform::core::InvalidOperationError);
    EXPECT_TRUE(view.LeftStreet().DrivesLeft());
    EXPECT_FALSE(view.RightStreet().DrivesLeft());
    EXPECT_NEAR(view.RightStreet().EndAt.x, world.layout.rightStreet.end.x, 1e-4f);

    // The lights keep their colour when faded; the door stands at the layout's door.
    auto& lights = *world.built.nightLights;
    // The view may hold more lights than the layout lists, hence "at least". Stopping here also
    // protects the use of element 0 below.
    ASSERT_GE(lights.Lights().size(), world.layout.nightLights.size());
    lights.Lights()[0]->SetTint({1.0f, 0.8f, 0.5f, 1.0f});
    lights.SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(lights.Lights()[0]->Alpha(), 0.25f);
    // The tint's own fourth component is still 1 although Alpha() is 0.25: the fade is kept apart
    // from the colour.
    EXPECT_EQ(lights.Lights()[0]->Tint(), (platform::core::Color{1.0f, 0.8f, 0.5f, 1.0f}));
    EXPECT_EQ(lights.Lights()[0]->SortingLayer(), WorldTemplate::kNightLayer);
    EXPECT_NEAR(view.Door().GetSceneObject()->WorldPosition().x, world.layout.entranceDoor.x, 1e-4f);
}

TEST(WorldViewTest, CarsAreHiddenUntilTheyDriveAndTheirHeadlightsFadeWithTheNightLights) {
    World world;
    street::views::DecorativeCarViews cars(world.root->CreateChild("Cars"),
                                           std::make_shared<WorldSprites>(nullptr), world.built.nightLights);
    auto first = cars.CreateCarView();
    // The fade falls between the two cars on purpose: the first must follow a change, the second
    // must pick up the current value when it is made.
    world.built.nightLights->SetAlpha(0.7f);
    auto second = cars.CreateCarView();  // made at night: lit at once

    const auto& lights = world.built.nightLights->Lights();
    // Each new car adds its headlights at the end of the list, so the last two entries belong to
    // the first and second car in that order.
    const auto& firstHeadlights = *lights[lights.size() - 2];
    const auto& secondHeadlights = *lights.back();
    EXPECT_FLOAT_EQ(firstHeadlights.Alpha(), 0.7f);
    EXPECT_FLOAT_EQ(secondHeadlights.Alpha(), 0.7f);
    // Alpha and visibility are separate: the headlights already have the night's alpha but stay
    // hidden with their inactive car.
    EXPECT_FALSE(firstHeadlights.GetSceneObject()->ActiveInHierarchy());  // its car is parked
    first->SetIsActive(true);
    EXPECT_TRUE(firstHeadlights.GetSceneObject()->ActiveInHierarchy());
    // Only the car is moved; the headlights must follow because they hang below it in the scene.
    first->SetPosition({3, 1, 0});
    EXPECT_NEAR(firstHeadlights.GetSceneObject()->WorldPosition().x, 3.0f, 1e-4f);
}

}  // namespace
}  // namespace corvalla::world::views
