/*
 * Cuts a polygon into triangles by removing one ear at a time from a list of remaining vertex
 * indices. The signed area decides whether that list is filled forwards or backwards, so the ear
 * test can assume counter-clockwise order. The input points are never changed; the result refers
 * to them by index.
 */
#include "foundation/layout/Triangulator.h"

#include <algorithm>
#include <limits>

namespace corvalla::foundation::layout {
namespace {

using platform::core::Vector2;

// Inside or on the border of triangle a, b, c (counter-clockwise).
bool InsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    // Each cross product tells on which side of one edge p lies. Zero counts as inside, so a
    // vertex on the border, or at the same position as a corner, blocks the ear.
    float crossA = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
    float crossB = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
    float crossC = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    return crossA >= 0.0f && crossB >= 0.0f && crossC >= 0.0f;
}

// Whether the remaining vertices u, v, w form an ear: a counter-clockwise turn with no other
// remaining vertex inside.
bool IsEar(const std::vector<Vector2>& points, const std::vector<int>& remaining, int count, int u, int v,
           int w) {
    Vector2 a = points[static_cast<std::size_t>(remaining[static_cast<std::size_t>(u)])];
    Vector2 b = points[static_cast<std::size_t>(remaining[static_cast<std::size_t>(v)])];
    Vector2 c = points[static_cast<std::size_t>(remaining[static_cast<std::size_t>(w)])];
    float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Rejects a cross product of zero or less: a clockwise (reflex) corner or three points in
    // line.
    if (std::numeric_limits<float>::denorm_min() > cross) {
        return false;
    }
    for (int p = 0; p < count; ++p) {
        if (p == u || p == v || p == w) {
            continue;
        }
        if (InsideTriangle(a, b, c,
                           points[static_cast<std::size_t>(remaining[static_cast<std::size_t>(p)])])) {
            return false;
        }
    }
    return true;
}

}  // namespace

float Triangulator::SignedArea(const std::vector<Vector2>& points) {
    const std::size_t n = points.size();
    float area = 0.0f;
    // p trails q by one and starts at the last point, which adds the closing edge. For an empty
    // list n - 1 wraps around, but the loop body never runs.
    for (std::size_t p = n - 1, q = 0; q < n; p = q++) {
        area += points[p].x * points[q].y - points[q].x * points[p].y;
    }
    return area * 0.5f;
}

std::vector<int> Triangulator::Triangulate(const std::vector<Vector2>& points) {
    std::vector<int> indices;
    const int n = static_cast<int>(points.size());
    if (n < 3) {
        return indices;
    }
    // Work counter-clockwise.
    std::vector<int> remaining(static_cast<std::size_t>(n));
    const bool counterClockwise = SignedArea(points) > 0.0f;
    for (int i = 0; i < n; ++i) {
        remaining[static_cast<std::size_t>(i)] = counterClockwise ? i : (n - 1) - i;
    }

    int count = n;
    // Allows two rounds of tries over the remaining vertices; each cut renews the allowance for
    // the smaller polygon.
    int attempts = 2 * count;
    for (int v = count - 1; count > 2;) {
        // Without an ear in a whole round the polygon is degenerate or crosses itself.
        if (attempts-- <= 0) {
            return indices;
        }
        // u, v and w are neighbouring positions in remaining, wrapping at its end. With four
        // vertices and v = 3, the first try is 3, 0, 1.
        int u = v < count ? v : 0;
        v = u + 1 < count ? u + 1 : 0;
        int w = v + 1 < count ? v + 1 : 0;
        if (IsEar(points, remaining, count, u, v, w)) {
            indices.push_back(remaining[static_cast<std::size_t>(u)]);
            indices.push_back(remaining[static_cast<std::size_t>(v)]);
            indices.push_back(remaining[static_cast<std::size_t>(w)]);
            // Cuts off the ear's tip. v then points at the vertex after it, which becomes the next
            // u.
            remaining.erase(remaining.begin() + v);
            --count;
            attempts = 2 * count;
        }
    }
    // Reversing the finished list turns its counter-clockwise triangles clockwise. The square
    // (0,0), (1,0), (1,1), (0,1) collects 3, 0, 1, 1, 2, 3 and returns 3, 2, 1, 1, 0, 3.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

}  // namespace corvalla::foundation::layout
