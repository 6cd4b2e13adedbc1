/*
 * Tests whether points lie in a polygon. The constructor measures the bounding box once, and
 * Contains uses it to reject distant points before it walks the edges and counts crossings.
 */
#include "platform/render/PolygonZone.h"

#include <algorithm>

namespace corvalla::platform::render {

PolygonZone::PolygonZone(std::vector<core::Vector2> points) : points_(std::move(points)) {
    // Without points there is no points_[0] to start from, so bounds_ keeps its zero size.
    if (points_.empty()) {
        return;
    }
    float minX = points_[0].x, maxX = points_[0].x, minY = points_[0].y, maxY = points_[0].y;
    for (const core::Vector2& p : points_) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    bounds_ = {minX, minY, maxX - minX, maxY - minY};
}

bool PolygonZone::Contains(core::Vector2 point) const {
    if (points_.size() < 3 || !bounds_.Contains(point)) {
        return false;
    }
    bool inside = false;
    for (size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
        const core::Vector2& a = points_[i];
        const core::Vector2& b = points_[j];
        // Half-open in y, so a vertex on the ray is counted once.
        if ((a.y > point.y) != (b.y > point.y)) {
            // The half-open test implies a.y != b.y, so the divisor is not zero. For a = (0, 0), b
            // = (4, 2) and point.y = 1, crossingX is 2: x = 1 toggles, x = 3 does not.
            float crossingX = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < crossingX) {
                inside = !inside;
            }
        }
    }
    return inside;
}

}  // namespace corvalla::platform::render
