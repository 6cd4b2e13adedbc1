/*
 * Finds the middle of the box spanned by a list of positions, by tracking the smallest and largest
 * value on each axis.
 */
#include "foundation/layout/VectorUtility.h"

#include <algorithm>

#include "platform/core/Errors.h"

namespace corvalla::foundation::layout {

using platform::core::Vector3;

Vector3 VectorUtility::FindCenterPoint(const std::vector<Vector3>& positions) {
    if (positions.empty()) {
        throw platform::core::ArgumentError("Can't calculate center point of empty position list!");
    }
    if (positions.size() == 1) {
        return positions.front();
    }
    // Only the extremes count, not how points cluster: x values 0, 0 and 10 give 5, not their
    // mean.
    Vector3 min = positions.front();
    Vector3 max = positions.front();
    for (const Vector3& p : positions) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    // Halves first, so far-apart corners cannot overflow.
    return min * 0.5f + max * 0.5f;
}

}  // namespace corvalla::foundation::layout
