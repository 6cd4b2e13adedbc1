/*
 * Checks the test for a point in a polygon and the enter and exit reports built on it. A zone
 * remembers which objects are inside, so a report depends on the object's earlier moves as well as
 * its new position, and the order of the calls in these tests matters. A set of zones passes one
 * move to its zones and gathers the reports in one list.
 */
#include <gtest/gtest.h>

#include "platform/render/TriggerZoneSet.h"

namespace corvalla::platform::render {
namespace {

// An L-shaped (concave) zone: the square 0..4 x 0..4 without its top-right quarter.
PolygonZone LShape() {
    return PolygonZone({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});
}

TEST(TriggerZoneTest, PointInPolygonHandlesConcaveShapesEdgesAndDegenerateZones) {
    struct Case {
        core::Vector2 point;
        bool inside;
    } cases[] = {
        {{1, 1}, true},   {{3, 1}, true},  {{1, 3}, true},  {{3, 3}, false},  // the notch
        {{-1, 1}, false}, {{5, 1}, false}, {{1, 5}, false}, {{0, 1}, true},
        {{4, 1}, false},                    // left edge in, right edge out
        {{1, 0}, true},   {{1, 4}, false},  // bottom edge in, top edge out
    };
    PolygonZone zone = LShape();
    for (const Case& c : cases) {
        EXPECT_EQ(zone.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    // Winding does not matter.
    PolygonZone reversed({{0, 4}, {2, 4}, {2, 2}, {4, 2}, {4, 0}, {0, 0}});
    EXPECT_TRUE(reversed.Contains({3, 1}));
    EXPECT_FALSE(reversed.Contains({3, 3}));
    // Two corners enclose no area, so even a point on the line between them is outside.
    EXPECT_FALSE(PolygonZone({{0, 0}, {4, 4}}).Contains({2, 2}));
    EXPECT_FALSE(PolygonZone().Contains({0, 0}));
}

TEST(TriggerZoneTest, ReportsEnterAndExitOncePerCrossing) {
    TriggerZone zone(LShape());
    // An object not seen before counts as outside, so a first move that ends outside reports
    // nothing.
    EXPECT_EQ(zone.Move(1, {-1, 1}), ZoneTransition::None);
    EXPECT_EQ(zone.Move(1, {1, 1}), ZoneTransition::Entered);
    EXPECT_EQ(zone.Move(1, {1, 3}), ZoneTransition::None);
    EXPECT_EQ(zone.Move(1, {3, 3}), ZoneTransition::Exited);  // into the notch
    EXPECT_EQ(zone.Move(1, {3, 1}), ZoneTransition::Entered);
    EXPECT_EQ(zone.Move(2, {1, 1}), ZoneTransition::Entered);  // objects are tracked apart
    EXPECT_EQ(zone.OccupantCount(), 2u);
    // Removing an object that is inside counts as leaving. The second call finds nothing to leave.
    EXPECT_EQ(zone.Remove(1), ZoneTransition::Exited);
    EXPECT_EQ(zone.Remove(1), ZoneTransition::None);
    EXPECT_FALSE(zone.IsInside(1));
    EXPECT_TRUE(zone.IsInside(2));
}

TEST(TriggerZoneTest, AMoveFromOneZoneIntoAnotherReportsTheExitFirst) {
    TriggerZoneSet zones;
    // The right zone is added first on purpose for the check: in the second move the exit from the
    // left zone must come before the entry here, although this zone comes earlier in the set. The
    // zones share the edge x = 2; since left edges are in and right edges out, a point such as (2,
    // 1) belongs to this zone alone.
    size_t right = zones.Add(PolygonZone({{2, 0}, {4, 0}, {4, 2}, {2, 2}}));
    size_t left = zones.Add(PolygonZone({{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    EXPECT_EQ(zones.Move(9, {1, 1}), (std::vector<ZoneEvent>{{left, 9, ZoneTransition::Entered}}));
    EXPECT_EQ(zones.Move(9, {3, 1}), (std::vector<ZoneEvent>{{left, 9, ZoneTransition::Exited},
                                                             {right, 9, ZoneTransition::Entered}}));
    EXPECT_EQ(zones.Remove(9), (std::vector<ZoneEvent>{{right, 9, ZoneTransition::Exited}}));
}

}  // namespace
}  // namespace corvalla::platform::render
