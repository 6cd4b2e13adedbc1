/*
 * Builds scene objects for a small waypoint graph and checks that waypoints and their interaction
 * slots take their world places from those objects. The fixture links two authored waypoints and
 * shifts the world, Build puts their objects under NavigationGrid, and the tests move, query or
 * destroy the objects and read the graph again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/waypoints/NavigationGridBuilder.h"
#include "actors/waypoints/WaypointGraph.h"
#include "platform/engine/Scene.h"

namespace corvalla::actors::waypoints {
namespace {

using foundation::extensions::FacingDirection;

using platform::core::Vector3;

class NavigationGridTest : public ::testing::Test {
protected:
    NavigationGridTest() {
        Waypoint& door = graph_->Add("door", {1, 2});
        door.SetInteractionPoint(Interaction::Host, {InteractionAnchor({1.5f, 2}, FacingDirection::Left),
                                                     InteractionAnchor({0.5f, 2}, FacingDirection::Right)});
        Waypoint& hall = graph_->Add("hall", {4, 2});
        hall.SetWorldLocation(WorldLocation::StaffEntryLobby);
        WaypointGraph::Link(door, hall);
        // The shift makes authored and world places differ: the door at (1, 2) is expected at (11,
        // 22), and its slot 1 moves from x = 0.5 to 10.5.
        world_->SetLocalPosition({10, 20, 0});
    }

    Waypoint& Door() const { return *graph_->Find("door"); }
    Vector3 Slot(int i) const { return Door().InteractionPoint()->GetSlots()[i].Anchor(); }

    std::shared_ptr<WaypointGraph> graph_ = std::make_shared<WaypointGraph>();
    platform::engine::Scene scene_{"Game"};
    std::shared_ptr<platform::engine::SceneObject> world_ = scene_.CreateObject("World");
};

TEST_F(NavigationGridTest, WaypointsAndAnchorsFollowTheirObjectsInGraphOrder) {
    auto mesh = NavigationGridBuilder::Build(graph_, world_);

    const auto& waypoints = mesh->GetWaypoints();
    ASSERT_EQ(waypoints.size(), 2u);
    EXPECT_EQ(waypoints[0], &Door());
    EXPECT_EQ(waypoints[1], graph_->Find("hall"));
    EXPECT_EQ(&mesh->GetWaypoints(), &waypoints);  // collected once
    EXPECT_EQ(Door().Position(), (Vector3{11, 22, 0}));
    EXPECT_EQ(Slot(1), (Vector3{10.5f, 22, 0}));

    // Moving the door's object carries its slots along: slot 0 sits 0.5 to the right of the door,
    // so its x is 10 + 2 + 0.5 = 12.5.
    world_->Find("NavigationGrid/door")->SetLocalPosition({2, 2, 0});
    EXPECT_EQ(Door().Position(), (Vector3{12, 22, 0}));
    EXPECT_EQ(Slot(0), (Vector3{12.5f, 22, 0}));
}

TEST_F(NavigationGridTest, AWaypointsPlaceAndSpotAreComponentsOfItsObjectSharingItsOccupiedFlag) {
    NavigationGridBuilder::Build(graph_, world_);
    auto door = world_->Find("NavigationGrid/door");
    auto hall = world_->Find("NavigationGrid/hall");

    auto spot = door->GetComponent<IInteractionPoint>();
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->Interaction(), Interaction::Host);
    EXPECT_EQ(spot->SlotAmount(), 2);
    // Written through the component and read through the graph, so both must reach the same flag.
    spot->SetIsOccupied(true);
    EXPECT_TRUE(Door().InteractionPoint()->IsOccupied());
    // A component is there only where the waypoint has the matching data: the door has no location
    // and the hall no spot.
    EXPECT_EQ(door->GetComponent<IWorldLocation>(), nullptr);

    ASSERT_NE(hall->GetComponent<IWorldLocation>(), nullptr);
    EXPECT_EQ(hall->GetComponent<IWorldLocation>()->Location(), WorldLocation::StaffEntryLobby);
    EXPECT_EQ(hall->GetComponent<IInteractionPoint>(), nullptr);
}

TEST_F(NavigationGridTest, ADestroyedGridFallsBackToTheAuthoredPositions) {
    auto mesh = NavigationGridBuilder::Build(graph_, world_);
    ASSERT_EQ(mesh->GetWaypoints().size(), 2u);

    // With the objects gone, the shift of (10, 20) no longer applies and the authored numbers come
    // back.
    scene_.DestroyAll();

    EXPECT_EQ(Door().Position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(Slot(0), (Vector3{1.5f, 2, 0}));
    EXPECT_EQ(mesh->GetWaypoints().size(), 2u);  // the graph lives as long as its holders
}

}  // namespace
}  // namespace corvalla::actors::waypoints
