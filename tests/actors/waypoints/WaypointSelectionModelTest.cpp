/*
 * Checks how a free waypoint is picked by location and how interaction spots are listed by kind.
 * Each test fills a graph, makes a model over it and queries the model; occupied flags are set on
 * the points themselves, outside the model. In both lookups the order in which waypoints were
 * added decides.
 */
#include <gtest/gtest.h>

#include <memory>

#include "actors/waypoints/WaypointGraph.h"
#include "actors/waypoints/WaypointSelectionModel.h"

namespace corvalla::actors::waypoints {
namespace {

using foundation::extensions::FacingDirection;

std::vector<InteractionAnchor> Anchors(int count) {
    // The anchors are all alike, since these tests care just about how many slots a point has.
    return std::vector<InteractionAnchor>(count, InteractionAnchor({0, 0}, FacingDirection::Down));
}

class WaypointSelectionModelTest : public ::testing::Test {
protected:
    WaypointSelectionModelTest() : graph_(std::make_shared<WaypointGraph>()) {}

    Waypoint& Add(const std::string& name) { return graph_->Add(name, {0, 0}); }
    WaypointSelectionModel Model() { return WaypointSelectionModel(graph_); }

    std::shared_ptr<WaypointGraph> graph_;
};

TEST_F(WaypointSelectionModelTest, FreeWaypointIsTheFirstWithoutAnOccupiedPoint) {
    Waypoint& first = Add("first");
    first.SetWorldLocation(WorldLocation::WorldEntry);
    InteractionPoint& firstPoint = first.SetInteractionPoint(Interaction::InstantCash, Anchors(1));
    Waypoint& second = Add("second");
    second.SetWorldLocation(WorldLocation::WorldEntry);
    InteractionPoint& secondPoint = second.SetInteractionPoint(Interaction::InstantCash, Anchors(1));
    const WaypointSelectionModel model = Model();

    EXPECT_EQ(model.FindFreeWaypoint(WorldLocation::WorldEntry), &first);
    // The model is const and already made, yet the next query sees the change, so the flag is read
    // at query time and not stored in the model.
    firstPoint.SetIsOccupied(true);
    EXPECT_EQ(model.FindFreeWaypoint(WorldLocation::WorldEntry), &second);
    secondPoint.SetIsOccupied(true);
    EXPECT_EQ(model.FindFreeWaypoint(WorldLocation::WorldEntry), nullptr);
}

TEST_F(WaypointSelectionModelTest, PlaceWithoutPointIsAlwaysFreeAndAMissingPlaceGivesNone) {
    Waypoint& entry = Add("entry");
    entry.SetWorldLocation(WorldLocation::WorldEntry);
    // None is matched like a place of its own: asking for it finds this waypoint, not a null
    // result.
    Add("unset").SetWorldLocation(WorldLocation::None);
    const WaypointSelectionModel model = Model();

    EXPECT_EQ(model.FindFreeWaypoint(WorldLocation::WorldEntry), &entry);
    EXPECT_EQ(model.FindFreeWaypoint(WorldLocation::TutorialActorEntry), nullptr);
    EXPECT_EQ(model.FindFreeWaypoint(WorldLocation::None), graph_->Find("unset"));
}

TEST_F(WaypointSelectionModelTest, SpotsOfAKindKeepGridOrder) {
    Waypoint& stove1 = Add("stove1");
    stove1.SetInteractionPoint(Interaction::Cook, Anchors(1));
    // Has no point and so must not show up between the stoves.
    Add("aisle");
    Waypoint& stove2 = Add("stove2");
    stove2.SetInteractionPoint(Interaction::Cook, Anchors(3));
    const WaypointSelectionModel model = Model();

    const auto& stoves = model.GetAll(Interaction::Cook);
    EXPECT_EQ(stoves, (std::vector<IWaypoint*>{&stove1, &stove2}));
    // A second call returns the same list object, not a new one built per query.
    EXPECT_EQ(&model.GetAll(Interaction::Cook), &stoves);
    EXPECT_TRUE(model.GetAll(Interaction::Manage).empty());
    EXPECT_EQ(stove2.InteractionPoint()->SlotAmount(), 3);
}

}  // namespace
}  // namespace corvalla::actors::waypoints
