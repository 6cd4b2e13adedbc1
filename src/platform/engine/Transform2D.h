#pragma once

#include <optional>

#include "platform/core/Vector.h"

namespace corvalla::platform::engine {

// An affine placement in the game's 2D world: x and y are rotated (about z) and scaled, z is
// only scaled and offset. Composes like a matrix: (parent * child).Apply(p) = parent.Apply(child.Apply(p)).
struct Transform2D {
    // Linear part as columns: x axis (a, b), y axis (c, d).
    double a = 1, b = 0, c = 0, d = 1;
    double tx = 0, ty = 0;
    double sz = 1, tz = 0;

    static Transform2D FromPlacement(core::Vector3 position, float rotationDegrees, core::Vector3 scale);

    core::Vector3 Apply(core::Vector3 point) const;
    Transform2D operator*(const Transform2D& child) const;
    // Nothing when the placement collapses an axis (a zero scale).
    std::optional<Transform2D> Inverse() const;
};

// Degrees folded into [0, 360).
float NormalizeDegrees(float degrees);

}  // namespace corvalla::platform::engine
