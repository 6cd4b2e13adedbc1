/*
 * Pins down which path the search picks, not only that it finds one, on graphs of a few waypoints.
 * A candidate is rated by the squared distance from its predecessor plus the squared distance to
 * the goal, and sums such as "2 + 4" beside the waypoints are these two parts. Ties fall back to
 * connection order, so the order of the Link calls is part of each test. The later tests follow
 * how the cache reuses, keeps and drops paths as waypoints open and close.
 */
#include <gtest/gtest.h>

#include <memory>

#include "actors/pathfinding/AStar.h"
#include "actors/pathfinding/PathfindingCache.h"
#include "actors/pathfinding/TestGraph.h"
#include "platform/core/Errors.h"

namespace corvalla::actors::pathfinding {
namespace {

using testing::Names;
using testing::TestGraph;
using testing::TestWaypoint;
using Walk = std::vector<std::string>;

// A search with a cache of its own, for graphs that live shorter than the fixture.
Walk FreshFind(TestWaypoint& start, TestWaypoint& goal) {
    // Paths hold raw waypoint pointers, so a cache that outlived its graph would be left with
    // dangling ones.
    AStar search(std::make_shared<PathfindingCache>());
    PathPtr path;
    // An empty Walk stands for "no path"; it cannot be confused with a result, since even start
    // equal to goal gives one name.
    return search.TryFindPath(&start, &goal, path) ? Names(*path) : Walk{};
}

class AStarTest : public ::testing::Test {
protected:
    // The search shares this cache, which lets tests count its items from outside. It works
    // because cache_ is declared, and so initialised, before search_.
    AStarTest() : cache_(std::make_shared<PathfindingCache>()), search_(cache_) {}

    Walk Find(TestWaypoint& start, TestWaypoint& goal) {
        PathPtr path;
        if (!search_.TryFindPath(&start, &goal, path)) {
            return {};
        }
        return Names(*path);
    }

    TestGraph graph_;
    std::shared_ptr<PathfindingCache> cache_;
    AStar search_;
};

TEST_F(AStarTest, StartEqualToGoalIsAOneWaypointPath) {
    TestWaypoint& s = graph_.Add("S", 0, 0);

    EXPECT_EQ(Find(s, s), Walk{"S"});
}

TEST_F(AStarTest, GoalBehindAnUntraversableWaypointHasNoPathAndNothingIsCached) {
    TestWaypoint& s = graph_.Add("S", 0, 0);
    TestWaypoint& door = graph_.Add("door", 1, 0);
    TestWaypoint& g = graph_.Add("G", 2, 0);
    TestGraph::Link(s, door);
    TestGraph::Link(door, g);
    // The door is the only link between S and G, so closing it leaves no way round.
    door.traversable = false;

    PathPtr path;
    EXPECT_FALSE(search_.TryFindPath(&s, &g, path));
    EXPECT_EQ(path, nullptr);
    EXPECT_EQ(cache_->Count(), 0u);
}

// The first branch that reaches the goal wins, even over a detour.
TEST_F(AStarTest, BestLookingCandidateWinsEvenOverADetour) {
    TestWaypoint& s = graph_.Add("S", 0, 0);
    TestWaypoint& g = graph_.Add("G", 4, 0);
    TestWaypoint& a = graph_.Add("A", 2, 0.5f);  // 4.25 + 4.25
    TestWaypoint& b = graph_.Add("B", 2, -2);    // 8 + 8
    TestWaypoint& c = graph_.Add("C", 2, 4);
    TestGraph::Link(s, b);
    TestGraph::Link(s, a);
    TestGraph::Link(a, c);
    TestGraph::Link(c, g);
    TestGraph::Link(b, g);

    // A is rated 8.5 and B 16, so A goes first although B was linked first. Its branch reaches G
    // through C at squared costs of 4.25 + 12.25 + 20 = 36.5, against 16 over B, and is still the
    // answer because B is never tried.
    EXPECT_EQ(Find(s, g), (Walk{"S", "A", "C", "G"}));
}

TEST_F(AStarTest, EqualEstimatesKeepConnectionOrder) {
    // Up and Down are both rated 2 + 2, so swapping the two links has to swap the result.
    for (bool upperFirst : {true, false}) {
        TestGraph graph;
        TestWaypoint& s = graph.Add("S", 0, 0);
        TestWaypoint& g = graph.Add("G", 2, 0);
        TestWaypoint& up = graph.Add("Up", 1, 1);
        TestWaypoint& down = graph.Add("Down", 1, -1);
        TestGraph::Link(s, upperFirst ? up : down);
        TestGraph::Link(s, upperFirst ? down : up);
        TestGraph::Link(up, g);
        TestGraph::Link(down, g);

        EXPECT_EQ(FreshFind(s, g), (Walk{"S", upperFirst ? "Up" : "Down", "G"}));
    }
}

// A is tried first and reaches B only; B is kept from A only when the cost over A is not higher
// than B's known cost from S. A right angle at A makes both costs equal (squared lengths).
TEST_F(AStarTest, KeepRuleLetsAnEqualCostReparentAWaypointButNotAHigherOne) {
    struct Case {
        float ay;
        Walk expected;
    };
    // With A at y 1 the cost of B over A is 2 + 2 = 4, equal to the 4 straight from S, so B moves
    // under A. With y 1.5 it is 3.25 + 3.25 = 6.5, so B stays under S and A drops out of the path.
    for (const Case& c : {Case{1.0f, {"S", "A", "B", "G"}}, Case{1.5f, {"S", "B", "G"}}}) {
        TestGraph graph;
        TestWaypoint& s = graph.Add("S", 0, 0);
        TestWaypoint& a = graph.Add("A", 1, c.ay);
        TestWaypoint& b = graph.Add("B", 2, 0);
        TestWaypoint& g = graph.Add("G", 1, 5);
        TestGraph::Link(s, a);
        TestGraph::Link(s, b);
        TestGraph::Link(a, b);
        TestGraph::Link(b, g);

        EXPECT_EQ(FreshFind(s, g), c.expected) << "A at y " << c.ay;
    }
}

// B is closed inside A's failed branch and expanded once more when S's own turn for B comes.
TEST_F(AStarTest, WaypointClosedByASiblingBranchIsExpandedAgain) {
    TestWaypoint& s = graph_.Add("S", 0, 0);
    TestWaypoint& a = graph_.Add("A", 1, 1);   // 2 + 4
    TestWaypoint& b = graph_.Add("B", 2, 0);   // 4 + 10
    TestWaypoint& c = graph_.Add("C", -1, 0);  // 1 + 13, listed after B
    TestWaypoint& g = graph_.Add("G", 1, 3);
    TestGraph::Link(s, a);
    TestGraph::Link(s, b);
    // B and C tie at 14, so this link has to come after the one to B. With C first the search
    // would reach G before S's own turn for B.
    TestGraph::Link(s, c);
    TestGraph::Link(a, b);
    TestGraph::Link(c, g);

    EXPECT_EQ(Find(s, g), (Walk{"S", "C", "G"}));
    // One read comes from A's branch, which ends at B without reaching G, and one from S's turn
    // for B. Only then does C get its turn.
    EXPECT_EQ(b.connectionReads, 2);
    EXPECT_EQ(a.connectionReads, 1);
}

TEST_F(AStarTest, ConnectionListedTwiceBreaksTheSearch) {
    TestWaypoint& s = graph_.Add("S", 0, 0);
    TestWaypoint& g = graph_.Add("G", 1, 0);
    // Set directly, because Link would also add the way back twice.
    s.connections = {&g, &g};

    EXPECT_THROW(Find(s, g), platform::core::ArgumentError);
    // The search stays usable after the broken graph was mended.
    s.connections = {&g};
    EXPECT_EQ(Find(s, g), (Walk{"S", "G"}));
}

TEST_F(AStarTest, SecondRequestGetsTheSameCachedPathButTheReverseWalkIsSearchedAnew) {
    TestWaypoint& s = graph_.Add("S", 0, 0);
    TestWaypoint& g = graph_.Add("G", 1, 0);
    TestGraph::Link(s, g);

    PathPtr first;
    PathPtr second;
    PathPtr back;
    ASSERT_TRUE(search_.TryFindPath(&s, &g, first));
    ASSERT_TRUE(search_.TryFindPath(&s, &g, second));
    ASSERT_TRUE(search_.TryFindPath(&g, &s, back));

    // Compares the pointers: the second request gets the same object, not an equal copy.
    EXPECT_EQ(first, second);
    EXPECT_EQ(Names(*back), (Walk{"G", "S"}));
    // One item for S to G and one for G to S, as a path serves only the direction it was searched
    // in.
    EXPECT_EQ(cache_->Count(), 2u);
}

TEST_F(AStarTest, PathThroughAClosedWaypointIsReplacedAndItsStaleItemLeavesOnTheNextLookup) {
    TestWaypoint& s = graph_.Add("S", 0, 0);
    TestWaypoint& a = graph_.Add("A", 1, 0.5f);
    TestWaypoint& b = graph_.Add("B", 1, -1);
    TestWaypoint& g = graph_.Add("G", 2, 0);
    TestGraph::Link(s, a);
    TestGraph::Link(s, b);
    TestGraph::Link(a, g);
    TestGraph::Link(b, g);
    // A is rated 2.5 and B 4, so the first path runs over A and is the one cached.
    ASSERT_EQ(Find(s, g), (Walk{"S", "A", "G"}));

    a.traversable = false;
    PathPtr detour;
    ASSERT_TRUE(search_.TryFindPath(&s, &g, detour));
    EXPECT_EQ(Names(*detour), (Walk{"S", "B", "G"}));
    // The lookup that found the old path blocked does not remove it, so it is still counted beside
    // the detour.
    EXPECT_EQ(cache_->Count(), 2u);

    a.traversable = true;  // too late: the old item was already found stale
    PathPtr again;
    ASSERT_TRUE(search_.TryFindPath(&s, &g, again));
    EXPECT_EQ(again, detour);
    // This lookup dropped the old item. Opening A again did not bring it back, and the detour is
    // returned as the same object.
    EXPECT_EQ(cache_->Count(), 1u);

    a.traversable = false;
    b.traversable = false;
    PathPtr none;
    // The cached detour runs through B, so it must not be served now, and a new search finds both
    // ways closed.
    EXPECT_FALSE(search_.TryFindPath(&s, &g, none));
    EXPECT_EQ(none, nullptr);
}

TEST(PathfindingCacheTest, PathThatIsAlreadyBlockedIsNotKept) {
    TestGraph graph;
    TestWaypoint& s = graph.Add("S", 0, 0);
    TestWaypoint& g = graph.Add("G", 1, 0);
    // The blocked waypoint is the last one of the path, so the check on adding has to cover the
    // goal too.
    g.traversable = false;
    PathfindingCache cache;

    cache.Add(std::make_shared<const Path>(std::vector<waypoints::IWaypoint*>{&s, &g}));
    // A null path is ignored and neither stored nor dereferenced.
    cache.Add(nullptr);

    EXPECT_EQ(cache.Count(), 0u);
}

}  // namespace
}  // namespace corvalla::actors::pathfinding
