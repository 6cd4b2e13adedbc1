#pragma once

#include "platform/core/Vector.h"

namespace corvalla::actors::layout {

// An axis-aligned rectangle of the world plane (x right, y up), edges included.
struct Bounds {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    constexpr bool Contains(platform::core::Vector3 point) const {
        return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
    }
    constexpr platform::core::Vector3 Centre() const {
        return {(left + right) / 2.0f, (bottom + top) / 2.0f, 0.0f};
    }
};

}  // namespace corvalla::actors::layout
