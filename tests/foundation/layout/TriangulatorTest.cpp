/*
 * Tests cutting a polygon into triangles, returned as a flat list of indices into the caller's
 * points, three per triangle. For simple polygons the check is by area: the triangles must add up
 * to the polygon's own area, and their number must be two less than the number of points. Which
 * triangles are chosen is left open, so the cutting order may change without breaking the tests.
 * Input that encloses no area or crosses itself is covered separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "foundation/layout/Triangulator.h"

namespace corvalla::foundation::layout {
namespace {

using platform::core::Vector2;

// Half the absolute cross product of two edges, so the result does not depend on the order of the
// corners.
float TriangleArea(const std::vector<Vector2>& p, int a, int b, int c) {
    return 0.5f * std::abs((p[b].x - p[a].x) * (p[c].y - p[a].y) - (p[b].y - p[a].y) * (p[c].x - p[a].x));
}

// Checks that the indices are whole triangles of the given points that cover exactly the
// polygon's area; returns the number of triangles.
std::size_t CheckCovers(const std::vector<Vector2>& points, const std::vector<int>& indices) {
    // The checks here do not abort, because GoogleTest's fatal ones cannot be used in a function
    // that returns a value.
    EXPECT_EQ(indices.size() % 3, 0u);
    float covered = 0.0f;
    // The bound i + 2 keeps the loop from reading past the end if the list is not made of whole
    // triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (std::size_t k = i; k < i + 3; ++k) {
            EXPECT_GE(indices[k], 0);
            EXPECT_LT(indices[k], static_cast<int>(points.size()));
        }
        float area = TriangleArea(points, indices[i], indices[i + 1], indices[i + 2]);
        EXPECT_GT(area, 0.0f) << "triangle " << i / 3 << " is degenerate";
        covered += area;
    }
    // The signed area is negative for clockwise points, hence the absolute value.
    EXPECT_NEAR(covered, std::abs(Triangulator::SignedArea(points)), 1e-4f);
    return indices.size() / 3;
}

TEST(TriangulatorTest, SquareInEitherWindingGivesTwoTriangles) {
    const std::vector<Vector2> counterClockwise{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<Vector2> clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_GT(Triangulator::SignedArea(counterClockwise), 0.0f);
    EXPECT_LT(Triangulator::SignedArea(clockwise), 0.0f);

    EXPECT_EQ(CheckCovers(counterClockwise, Triangulator::Triangulate(counterClockwise)), 2u);
    std::vector<int> indices = Triangulator::Triangulate(clockwise);
    EXPECT_EQ(CheckCovers(clockwise, indices), 2u);
    // The indices must refer to the points in the order given, even when the polygon runs
    // clockwise, and use all four corners.
    EXPECT_EQ(std::set<int>(indices.begin(), indices.end()), (std::set<int>{0, 1, 2, 3}));

    const std::vector<Vector2> triangle{{0, 0}, {0, 1}, {1, 0}};
    EXPECT_EQ(CheckCovers(triangle, Triangulator::Triangulate(triangle)), 1u);
}

TEST(TriangulatorTest, ConcavePolygonsAreCutOnlyInside) {
    // An L and an arrow head: a wrong ear would cover area outside and overshoot the sum.
    const std::vector<Vector2> shapeL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<Vector2> arrow{{0, 0}, {2, 1}, {0, 2}, {0.5f, 1}};
    EXPECT_EQ(CheckCovers(shapeL, Triangulator::Triangulate(shapeL)), 4u);
    EXPECT_EQ(CheckCovers(arrow, Triangulator::Triangulate(arrow)), 2u);

    // The same shape in clockwise order: deciding which corners point inwards must not depend on
    // the winding.
    const std::vector<Vector2> reversedL(shapeL.rbegin(), shapeL.rend());
    EXPECT_EQ(CheckCovers(reversedL, Triangulator::Triangulate(reversedL)), 4u);
}

TEST(TriangulatorTest, TooFewOrDegeneratePointsGiveNoTriangles) {
    EXPECT_TRUE(Triangulator::Triangulate({}).empty());
    EXPECT_TRUE(Triangulator::Triangulate({{0, 0}, {1, 1}}).empty());
    // Four points would normally give two triangles, but these enclose no area, and an empty list
    // is expected rather than flat triangles.
    EXPECT_TRUE(Triangulator::Triangulate({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty()) << "collinear";
    EXPECT_TRUE(Triangulator::Triangulate({{1, 1}, {1, 1}, {1, 1}}).empty()) << "one spot";
}

TEST(TriangulatorTest, SelfIntersectingPolygonEndsWithWhatItFound) {
    // A bow tie: its two halves cancel in the signed area, and the cut stops when no ear is left.
    const std::vector<Vector2> bowTie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    std::vector<int> indices = Triangulator::Triangulate(bowTie);
    EXPECT_EQ(indices.size() % 3, 0u);
    // A simple polygon of four points would give six indices, so this allows one triangle at most.
    // The area check is not used, since the signed area is 0 here.
    EXPECT_LT(indices.size(), 6u);
    for (int index : indices) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 4);
    }
}

}  // namespace
}  // namespace corvalla::foundation::layout
