#pragma once

#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/RectF.h"

namespace corvalla::platform::render {

// A 2D polygon in world space (convex or not, points in either winding).
class PolygonZone {
public:
    PolygonZone() = default;
    explicit PolygonZone(std::vector<core::Vector2> points);

    const std::vector<core::Vector2>& Points() const { return points_; }
    // The bounding box (x, y = bottom-left corner).
    const RectF& Bounds() const { return bounds_; }
    // Even-odd rule. Points on the left and bottom edges count as inside, those on the right and
    // top edges as outside, so a point on an edge shared by two zones is in exactly one of them.
    // A polygon of fewer than three points contains nothing.
    bool Contains(core::Vector2 point) const;

private:
    std::vector<core::Vector2> points_;
    RectF bounds_;
};

}  // namespace corvalla::platform::render
