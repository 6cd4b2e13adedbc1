#pragma once

#include <vector>

#include "platform/core/Vector.h"

namespace corvalla::foundation::layout {

// Splits a simple polygon into triangles by ear clipping.
class Triangulator {
public:
    // Three indices into points per triangle, for a polygon given in either winding. Fewer than
    // three points give nothing; a degenerate or self-intersecting polygon gives the triangles
    // found before no further ear could be cut (possibly none).
    static std::vector<int> Triangulate(const std::vector<platform::core::Vector2>& points);

    // Half the sum of the cross products of consecutive points: above 0 for counter-clockwise.
    static float SignedArea(const std::vector<platform::core::Vector2>& points);
};

}  // namespace corvalla::foundation::layout
