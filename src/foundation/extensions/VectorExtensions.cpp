#include "foundation/extensions/VectorExtensions.h"

#include <cmath>

namespace corvalla::foundation::extensions {

FacingDirection VectorExtensions::ToFacingDirection(platform::core::Vector2 direction) {
    float angle = std::atan2(direction.y, direction.x);
    if (!std::isfinite(angle)) {
        return FacingDirection::Right;
    }
    // angle / (2 pi) * 8 sectors, shifted by a full turn so the value is never negative (4..12).
    float sector = angle * 8.0f / 6.2831855f + 8.0f;
    // nearbyint rounds halves to even under the default rounding mode: borders go to even sectors.
    int rounded = static_cast<int>(std::nearbyint(sector));
    return static_cast<FacingDirection>(rounded % 8);
}

FacingDirection VectorExtensions::ToFacingDirection(platform::core::Vector3 direction) {
    return ToFacingDirection(direction.XY());
}

}  // namespace corvalla::foundation::extensions
