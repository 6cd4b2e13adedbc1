#pragma once

#include "platform/core/Vector.h"

namespace corvalla::presentation::camera {

// An axis-aligned box in world space, given by its centre and half-extents. The default is the
// empty box at the origin.
struct WorldBox {
    platform::core::Vector3 center;
    platform::core::Vector3 extents;

    static constexpr WorldBox FromMinMax(platform::core::Vector3 min, platform::core::Vector3 max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    constexpr platform::core::Vector3 Min() const { return center - extents; }
    constexpr platform::core::Vector3 Max() const { return center + extents; }
    constexpr platform::core::Vector3 Size() const { return extents * 2.0f; }

    bool operator==(const WorldBox&) const = default;
};

}  // namespace corvalla::presentation::camera
